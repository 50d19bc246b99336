#include <gtest/gtest.h>

#include <map>
#include <cctype>
#include <optional>
#include <utility>
#include <set>
#include <string>

#include "engine/render/Image.h"
#include "kit/Localizator.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/settings/SettingsPopup.h"
#include "platform/SavedGamesSelectPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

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

// "creature_desc_<id>[_<race>]": the id and the race ("" for none); nothing for another key. Parsed by hand:
// std::regex gives g++ 12 false warnings in the sanitizer build.
std::optional<std::pair<int, std::string>> ScreenTextsDescKey(const std::string& code) {
  const std::string prefix = "creature_desc_";
  if (code.rfind(prefix, 0) != 0) return std::nullopt;
  std::size_t end = prefix.size();
  while (end < code.size() && std::isdigit(static_cast<unsigned char>(code[end]))) ++end;
  if (end == prefix.size() || end - prefix.size() > 6) return std::nullopt;
  std::string race;
  if (end < code.size()) {
    if (code[end] != '_' || end + 1 == code.size()) return std::nullopt;
    race = code.substr(end + 1);
    for (char ch : race)
      if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return std::nullopt;
  }
  return std::make_pair(std::stoi(code.substr(prefix.size(), end - prefix.size())), race);
}

// What a creature line says after its first " lives " (or " живёт "); nothing when it has neither.
std::optional<std::string> ScreenTextsLineRest(const std::string& text) {
  std::size_t best = std::string::npos, length = 0;
  for (const std::string word : {" lives ", " живёт "}) {
    const std::size_t at = text.find(word);
    if (at < best) best = at, length = word.size();
  }
  if (best == std::string::npos) return std::nullopt;
  return text.substr(best + length);
}

TEST(ScreenTexts, EachRaceAndRegionHasItsOwnCreatureLines) {
  Localizator::Reload();
  // "Name lives <where> and <does>." with the name cut off: per language, a race's line for one region is no other
  // race's and no other region's.
  for (std::size_t column = 0; column < Localizator::Languages().size(); ++column) {
    std::map<std::string, std::string> ownerOf;  // the rest of a line -> "race, region"
    for (const Localizator::Trans& row : Localizator::GetTranslations()) {
      const auto key = ScreenTextsDescKey(row.code);
      if (!key || column >= row.val.size()) continue;
      const auto rest = ScreenTextsLineRest(row.val[column]);
      ASSERT_TRUE(rest) << row.code;
      const int id = key->first;
      const std::string owner =
          (key->second.empty() ? std::string("Simple") : key->second) + ", region " + std::to_string(std::min(id / 6, 4));
      auto [at, added] = ownerOf.emplace(*rest, owner);
      EXPECT_TRUE(added || at->second == owner) << row.code << " says what " << at->second << " says: " << *rest;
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
