#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/render/Image.h"
#include "platform/SavedGamesSelectPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "ui/Localizator.h"
#include "ui/popups/CreditsPopup.h"
#include "ui/settings/SettingsPopup.h"

// The words a player reads: counts in the right form, names rather than ids, each creature's own line, and a
// popup over another dimming it.
namespace {

using gametest::GameDriver;

TEST(ScreenTexts, ACountTakesItsFormInEachLanguage) {
  Localizator::Reload();  // the game's own table
  const struct {
    Language language;
    long long count;
    const char* text;
  } cases[] = {
      {Language::English, 1, "Buy {0} upgrade"},       {Language::English, 2, "Buy {0} upgrades"},
      {Language::English, 21, "Buy {0} upgrades"},     {Language::English, 0, "Buy {0} upgrades"},
      {Language::Russian, 1, "Купите {0} улучшение"},  {Language::Russian, 21, "Купите {0} улучшение"},
      {Language::Russian, 3, "Купите {0} улучшения"},  {Language::Russian, 24, "Купите {0} улучшения"},
      {Language::Russian, 5, "Купите {0} улучшений"},  {Language::Russian, 11, "Купите {0} улучшений"},
      {Language::Russian, 12, "Купите {0} улучшений"}, {Language::Russian, 111, "Купите {0} улучшений"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count));
    EXPECT_EQ(Localizator::TranslateCount("quest_BuyUpgrades", c.count, c.language), c.text);
  }
  // A key without forms is its own text whatever the count.
  EXPECT_EQ(Localizator::TranslateCount("Popup.Quests.Pack.Progress", 1, Language::English),
            Localizator::Translate("Popup.Quests.Pack.Progress", Language::English));
}

TEST(ScreenTexts, EachRaceAndRegionHasItsOwnCreatureLines) {
  Localizator::Reload();
  // "Name lives <where> and <does>." with the name cut off: per language, a race's line for one region is no other
  // race's and no other region's.
  const std::regex key(R"(creature_desc_(\d+)(?:_(\w+))?)");
  const std::regex line(R"(^.*? (lives|живёт) (.*)$)");
  for (std::size_t column = 0; column < Localizator::Languages().size(); ++column) {
    std::map<std::string, std::string> ownerOf;  // the rest of a line -> "race, region"
    for (const Localizator::Trans& row : Localizator::GetTranslations()) {
      std::smatch k, l;
      if (!std::regex_match(row.code, k, key) || column >= row.val.size()) continue;
      ASSERT_TRUE(std::regex_match(row.val[column], l, line)) << row.code;
      const int id = std::stoi(k[1]);
      const std::string owner =
          (k[2].matched ? k[2].str() : "Simple") + ", region " + std::to_string(std::min(id / 6, 4));
      auto [at, added] = ownerOf.emplace(l[2].str(), owner);
      EXPECT_TRUE(added || at->second == owner) << row.code << " says what " << at->second << " says: " << l[2].str();
    }
    // And every race and region its own line: as many lines as owners.
    std::set<std::string> owners;
    for (const auto& [rest, owner] : ownerOf) owners.insert(owner);
    EXPECT_EQ(owners.size(), ownerOf.size());
    EXPECT_GE(owners.size(), 30u) << "the races of the table in their regions";
  }
}

class SettingsScreens : public ::testing::Test {
 protected:
  SettingsScreens() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~SettingsScreens() override { engine::Log::set_echo(true); }

  SettingsPopup* OpenSettings() {
    EXPECT_TRUE(game.Click(game.Find("TopBar/Settings")));
    game.RunUntil(
        [this] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); });
    return game.Popup<SettingsPopup>();
  }
  // How light the settings' window is near its top, where no popup over it reaches.
  float SettingsTopLight() {
    const engine::Rect r = GameDriver::ScreenRect(*game.InPopup<SettingsPopup>("Window"));
    const engine::Image shot = game.Screenshot();
    float sum = 0;
    for (int dx = -40; dx <= 40; dx += 8) {
      const engine::Color c =
          shot.get_color(int(r.x + r.width / 2) + dx, shot.height() - 1 - int(r.y_max() - r.height * 0.04f));
      sum += c.r + c.g + c.b;
    }
    return sum;
  }

  GameDriver game;
};

TEST_F(SettingsScreens, CreditsAndSavedGamesDimTheSettingsUnderThem) {
  ASSERT_NE(OpenSettings(), nullptr);
  const float alone = SettingsTopLight();
  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Credits")));
  ASSERT_TRUE(game.RunUntil(
      [this] { return game.Popup<CreditsPopup>() && game.Popup<CreditsPopup>()->IsAvailableForBackPressing(); }));
  EXPECT_LT(SettingsTopLight(), alone * 0.8f) << "under the credits";
  gametest::KeepShot(game.Screenshot(), "credits-over-settings.png");
  ASSERT_TRUE(game.Click(game.InPopup<CreditsPopup>("Ok")));
  game.Seconds(1);

  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Saves")));
  ASSERT_TRUE(game.RunUntil([this] {
    auto* saves = game.Popup<platform::SavedGamesSelectPopup>();
    return saves && saves->IsAvailableForBackPressing();
  }));
  EXPECT_LT(SettingsTopLight(), alone * 0.8f) << "under the saved games";
  gametest::KeepShot(game.Screenshot(), "saves-over-settings.png");
}

}  // namespace
