// Achievements as a player earns and looks at them: real drags and clicks in the running game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/sdl/SdlImageCodec.h"
#include "goals/achievements/AchievementDataBase.h"
#include "kit/settings/SettingsPopup.h"
#include "platform/AchievementBanner.h"
#include "platform/AchievementsListPopup.h"
#include "platform/GamesAchievementsRoute.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

const std::string MergeKey() {
  return AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Merge)->GetKey(0);
}

// Reads the save again from the stored data instead of asking the live player data, so a level
// that is only in memory does not count. No save at all gives false, and empty entries in the list
// are skipped.
bool SavedHas(const std::string& key) {
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  if (!save) return false;
  for (const auto& item : save->AchievementData.Achievements)
    if (item && item->Key == key) return true;
  return false;
}

TEST(AchievementClicks, TenMergesByDragsUnlockMergeLevel0ThatTheSaveAndTheStandInHoldWithABanner) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  if (VAChestGameObject* chest = VAChestGameObject::Instance()) chest->game_object()->set_active(false);
  // The final count is checked as ten more than this value, so the counter need not start at zero.
  // The checks inside the loop still need level 0 to stay out of reach until the tenth merge.
  const int before = PlayerData::DataAchievement->GetNumberOfMerges();
  for (int merge = 0; merge < 10; ++merge) {
    auto cats = gametest::Place({{0, 0.3f, 0.4f}, {0, 0.7f, 0.4f}});
    ASSERT_TRUE(cats[0] && cats[1]);
    gametest::DismissNewCreatures(game);
    ASSERT_TRUE(gametest::DragMerge(game, *cats[0], *cats[1])) << "merge " << merge;
    // Indexes 0 to 8 are the first nine merges, after each of which the level must still be
    // missing. The tenth, index 9, is judged after the loop.
    if (merge < 9) {
      EXPECT_EQ(PlayerData::DataAchievement->GetAchievementItem(MergeKey()), nullptr) << "merge " << merge;
      gametest::DismissNewCreatures(game);
    }
  }
  EXPECT_EQ(PlayerData::DataAchievement->GetNumberOfMerges(), before + 10);
  EXPECT_NE(PlayerData::DataAchievement->GetAchievementItem(MergeKey()), nullptr);
  ASSERT_TRUE(game.RunUntil([] { return platform::GamesAchievementsRoute::Load()[MergeKey()] >= 100; }, 60));
  ASSERT_TRUE(game.RunUntil([&] { return game.Find(platform::AchievementBanner::ObjectName) != nullptr; }, 30));
  gametest::KeepShot(game.Screenshot(), "achievement-banner.png");
  EXPECT_NE(game.Find(std::string(platform::AchievementBanner::ObjectName) + "/Strip/Name"), nullptr);
  // The extra half second lets the banner's own time run out before its absence is checked.
  game.Seconds(platform::AchievementBanner::ShownSeconds + 0.5);
  EXPECT_EQ(game.Find(platform::AchievementBanner::ObjectName), nullptr) << "the banner goes by itself";
  // The autosaver writes every 3 s.
  game.Seconds(3.5);
  EXPECT_TRUE(SavedHas(MergeKey()));
}

TEST(AchievementClicks, SettingsThenAchievementsOpensTheListWithTheSettingsLevelDone) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  // The popup is tested for null first, because the condition also runs on frames before it
  // exists.
  ASSERT_TRUE(game.RunUntil(
      [&] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
  const GroupAchievements& settings = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Settings);
  EXPECT_NE(PlayerData::DataAchievement->GetAchievementItem(settings.GetKey(0)), nullptr) << "opening the settings";
  game.Seconds(0.2);
  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Achievements")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<platform::AchievementsListPopup>() != nullptr; }, 60));
  game.Seconds(0.6);
  platform::AchievementsListPopup* list = game.Popup<platform::AchievementsListPopup>();
  ASSERT_NE(list, nullptr);
  // Rounds up to whole pages of six rows: 12 levels give 17 / 6 = 2 pages, 13 levels give 18 / 6 =
  // 3.
  EXPECT_EQ(list->Pages(), (AchievementDataBase::Current().GetNumberOfAchievements() + 5) / 6);
  const GroupAchievements& unlock =
      *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::UnlockAchievements);
  EXPECT_NE(PlayerData::DataAchievement->GetAchievementItem(unlock.GetKey(0)), nullptr) << "the screen was opened";
  // The banners of the two levels just unlocked go first.
  game.Seconds(platform::AchievementBanner::ShownSeconds);
  gametest::KeepShot(game.Screenshot(), "achievements-list.png");
  // The first page: the click levels, not done, with their translated names.
  engine::GameObject* firstName = game.InPopup<platform::AchievementsListPopup>("Row0/Name");
  ASSERT_NE(firstName, nullptr);
  const GroupAchievements& clicks = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Click);
  EXPECT_EQ(firstName->get_component<engine::Text>()->text, clicks.GetNameOfAchievment(0));
  // Turned to the page of the settings level, which shows done.
  int row = 0;
  // The list shows the groups one after another in catalogue order, so the levels of the groups
  // before Settings add up to the row of its level 0. With 9 levels before it, the row is 9: one
  // click on Next, then Row3 on that page.
  for (const auto& group : AchievementDataBase::Current().All) {
    if (group.TypeAchievement == TypeAchievement::Settings) break;
    row += group.GetNumberOfAchievements();
  }
  for (int page = 0; page < row / 6; ++page) ASSERT_TRUE(game.Click(game.InPopup<platform::AchievementsListPopup>("Next")));
  EXPECT_EQ(list->Page(), row / 6);
  engine::GameObject* done = game.InPopup<platform::AchievementsListPopup>(fmt::format("Row{}/Done", row % 6));
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->active_self());
  gametest::KeepShot(game.Screenshot(), "achievements-list-settings.png");
}

}  // namespace
