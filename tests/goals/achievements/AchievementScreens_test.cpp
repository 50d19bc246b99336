// The achievements as a player watches them arrive: the open list and the unlock notices.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "core/cloud/SocialServicesInitializer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "goals/AchievementController.h"
#include "goals/achievements/AchievementDataBase.h"
#include "platform/AchievementBanner.h"
#include "platform/AchievementsListPopup.h"
#include "support/GameDriver.h"
#include "ui/settings/SettingsPopup.h"

namespace {

using gametest::GameDriver;

class AchievementScreens : public ::testing::Test {
 protected:
  AchievementScreens() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    EXPECT_TRUE(SocialServicesInitializer::IsAuthenticated());
  }
  ~AchievementScreens() override { engine::Log::set_echo(true); }

  static std::string BannerName() {
    engine::GameObject* banner = engine::GameObject::find(platform::AchievementBanner::ObjectName);
    engine::Transform* name = banner ? banner->transform().find("Strip/Name") : nullptr;
    return name ? name->game_object()->get_component<engine::Text>()->text : "";
  }
  // The notices on the screen.
  static int Banners() {
    int count = 0;
    for (engine::Canvas* canvas : engine::Canvas::all_active()) {
      if (canvas->game_object()->name() != platform::AchievementBanner::ObjectName) continue;
      engine::Transform& root = canvas->game_object()->transform();
      for (std::size_t i = 0; i < root.child_count(); ++i) count += root.child(i)->game_object()->name() == "Strip";
    }
    return count;
  }

  GameDriver game;
};

TEST_F(AchievementScreens, TheOpenListShowsALevelDoneTheMomentItUnlocks) {
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  ASSERT_TRUE(game.RunUntil(
      [&] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Achievements")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<platform::AchievementsListPopup>() != nullptr; }, 60));
  platform::AchievementsListPopup* list = game.Popup<platform::AchievementsListPopup>();
  game.Seconds(0.6);
  // The page of the first merge level, turned to as a player turns it.
  const GroupAchievements& merges = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Merge);
  int row = 0;
  for (const auto& group : AchievementDataBase::Current().All) {
    if (group.TypeAchievement == TypeAchievement::Merge) break;
    row += group.GetNumberOfAchievements();
  }
  const int rows = platform::AchievementsListPopup::RowsPerPage;
  for (int page = 0; page < row / rows; ++page)
    ASSERT_TRUE(game.Click(game.InPopup<platform::AchievementsListPopup>("Next")));
  engine::GameObject* done = list->doneMarks[row % rows].get();
  ASSERT_FALSE(done->active_self());

  AchievementController::Achieve(TypeAchievement::Merge, merges.GetKey(0));
  EXPECT_TRUE(game.RunUntil([&] { return done->active_self(); }, 60)) << "done in the list without reopening it";
  EXPECT_EQ(game.Popup<platform::AchievementsListPopup>(), list);
  EXPECT_EQ(list->Page(), row / rows) << "on the page the player was reading";
}

TEST_F(AchievementScreens, UnlockNoticesComeOneAtATime) {
  const GroupAchievements& clicks = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Click);
  const GroupAchievements& merges = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Merge);
  AchievementController::Achieve(TypeAchievement::Click, clicks.GetKey(0));
  AchievementController::Achieve(TypeAchievement::Merge, merges.GetKey(0));
  std::set<std::string> seen;
  int most = 0, frames = 0;
  // Each in turn for its time, never two on the screen, until none is left.
  while (++frames < int(8 * platform::AchievementBanner::ShownSeconds / GameDriver::kFrame)) {
    game.Step();
    most = std::max(most, Banners());
    if (const std::string name = BannerName(); !name.empty()) seen.insert(name);
    if (frames > 10 && !engine::GameObject::find(platform::AchievementBanner::ObjectName)) break;
  }
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(seen.count(clicks.GetNameOfAchievment(0)));
  EXPECT_TRUE(seen.count(merges.GetNameOfAchievment(0)));
  EXPECT_GE(frames * GameDriver::kFrame, seen.size() * platform::AchievementBanner::ShownSeconds)
      << "each for its time";
  EXPECT_EQ(engine::GameObject::find(platform::AchievementBanner::ObjectName), nullptr) << "and then gone";
}

}  // namespace
