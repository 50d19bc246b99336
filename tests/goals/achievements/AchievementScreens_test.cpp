// The achievements as a player watches them arrive: the open list and the unlock notices.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "goals/AchievementController.h"
#include "goals/achievements/AchievementDataBase.h"
#include "kit/Localizator.h"
#include "kit/localization/TranslatedFormat.h"
#include "kit/settings/SettingsPopup.h"
#include "platform/AchievementBanner.h"
#include "platform/AchievementsListPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;

class AchievementScreens : public ::testing::Test {
 protected:
  // The start is checked with EXPECT because a fatal assertion cannot be used in a constructor.
  // The test body therefore runs even if the start failed. Log echo is a global switch, so the
  // destructor turns it on again for the tests that follow.
  AchievementScreens() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    EXPECT_TRUE(SocialServicesInitializer::IsAuthenticated());
  }
  ~AchievementScreens() override { engine::Log::set_echo(true); }

  // Gives the name on the current notice, or an empty string when there is no banner or it has no
  // name yet, so it can be asked on any frame.
  static std::string BannerName() {
    engine::GameObject* banner = engine::GameObject::find(platform::AchievementBanner::ObjectName);
    engine::Transform* name = banner ? banner->transform().find("Strip/Name") : nullptr;
    return name ? name->game_object()->get_component<engine::Text>()->text : "";
  }
  // The notices on the screen.
  static int Banners() {
    // Strips are counted over all active canvases with the banner's name. Two notices are noticed
    // whether they share one canvas or each have their own.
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
  // Kept to compare after the unlock: the same pointer shows that the list was neither closed nor
  // opened again.
  platform::AchievementsListPopup* list = game.Popup<platform::AchievementsListPopup>();
  game.Seconds(0.6);
  // The page of the first merge level, turned to as a player turns it.
  const GroupAchievements& merges = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Merge);
  // The row of the first merge level is the number of levels in the groups before it. Dividing by
  // the rows per page gives the clicks on Next, and the remainder gives the place on that page.
  int row = 0;
  for (const auto& group : AchievementDataBase::Current().All) {
    if (group.TypeAchievement == TypeAchievement::Merge) break;
    row += group.GetNumberOfAchievements();
  }
  const int rows = platform::AchievementsListPopup::RowsPerPage;
  for (int page = 0; page < row / rows; ++page)
    ASSERT_TRUE(game.Click(game.InPopup<platform::AchievementsListPopup>("Next")));
  // The marks belong to places on the page, not to levels, so this one stands for the merge level
  // only after the pages have been turned. It must start hidden, or the wait below would prove
  // nothing.
  engine::GameObject* done = list->doneMarks[row % rows].get();
  ASSERT_FALSE(done->active_self());

  // Unlocks the level directly, without the merges that would lead to it, so the open list is not
  // disturbed by play.
  AchievementController::Achieve(TypeAchievement::Merge, merges.GetKey(0));
  EXPECT_TRUE(game.RunUntil([&] { return done->active_self(); }, 60)) << "done in the list without reopening it";
  EXPECT_EQ(game.Popup<platform::AchievementsListPopup>(), list);
  EXPECT_EQ(list->Page(), row / rows) << "on the page the player was reading";
}

TEST_F(AchievementScreens, UnlockNoticesComeOneAtATime) {
  const GroupAchievements& clicks = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Click);
  const GroupAchievements& merges = *AchievementDataBase::Current().GetGroupOfAchivements(TypeAchievement::Merge);
  // Both levels unlock before the game takes another step, so the second notice has to wait for
  // the first. With just these two, each is shown under its own name.
  AchievementController::Achieve(TypeAchievement::Click, clicks.GetKey(0));
  AchievementController::Achieve(TypeAchievement::Merge, merges.GetKey(0));
  std::set<std::string> seen;
  int most = 0, frames = 0;
  // Each in turn for its time, never two on the screen, until none is left.
  while (++frames < int(8 * platform::AchievementBanner::ShownSeconds / GameDriver::kFrame)) {
    game.Step();
    most = std::max(most, Banners());
    if (const std::string name = BannerName(); !name.empty()) seen.insert(name);
    // The first frames are let through without this check, because the banner may not be there yet
    // and the loop would end before the first notice.
    if (frames > 10 && !engine::GameObject::find(platform::AchievementBanner::ObjectName)) break;
  }
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(seen.count(clicks.GetNameOfAchievment(0)));
  EXPECT_TRUE(seen.count(merges.GetNameOfAchievment(0)));
  // Time is counted in steps of the game: two different names need at least two full notice times.
  // Notices that overlapped or were cut short would finish sooner.
  EXPECT_GE(frames * GameDriver::kFrame, seen.size() * platform::AchievementBanner::ShownSeconds)
      << "each for its time";
  EXPECT_EQ(engine::GameObject::find(platform::AchievementBanner::ObjectName), nullptr) << "and then gone";
}

// A start that unlocks many levels at once (a restored or long-played save): the first notice shows as always and
// the rest as one notice of how many, in the player's language, so the top bar is free again within a few seconds
// instead of minutes; on the screens players have.
class AchievementBacklogScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  // The window takes its size from the test parameter. The game is started in the test body
  // instead, where a failed start can end the test.
  AchievementBacklogScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~AchievementBacklogScreens() override { engine::Log::set_echo(true); }
  GameDriver game;
};

TEST_P(AchievementBacklogScreens, ABacklogShowsAsOneNoticeOfHowManyAndPassesInSeconds) {
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  // Level 0 of five groups per language, none of which the start has unlocked.
  const std::vector<std::vector<TypeAchievement>> backlogs = {
      {TypeAchievement::Click, TypeAchievement::Merge, TypeAchievement::Settings, TypeAchievement::Credits,
       TypeAchievement::PurchaseCreature},
      {TypeAchievement::FinishEra, TypeAchievement::SwitchBetweenEras, TypeAchievement::PurchaseUpgrades,
       TypeAchievement::CollectFromPiggyBank, TypeAchievement::SpaceMissions}};
  const std::vector<Language>& languages = Localizator::Languages();
  ASSERT_GE(languages.size(), 2u);
  // Both rounds run in the same game, each with its own language and its own five types, as a
  // level unlocked in the first round would give no notice in the second.
  for (std::size_t l = 0; l < 2; ++l) {
    SCOPED_TRACE(l);
    Localizator::ChangeLanguage(languages[l]);
    const GroupAchievements& first = *AchievementDataBase::Current().GetGroupOfAchivements(backlogs[l][0]);
    // Taken before the burst, so that the levels it unlocks can be counted by difference, without
    // records from the start or an earlier round.
    const std::size_t before = PlayerData::DataAchievement->GetData().Achievements.size();
    for (TypeAchievement type : backlogs[l])
      AchievementController::Achieve(type, AchievementDataBase::Current().GetGroupOfAchivements(type)->GetKey(0));
    // The games services answer a frame or two later.
    ASSERT_TRUE(game.RunUntil([this] { return game.Find(platform::AchievementBanner::ObjectName) != nullptr; }, 60));
    std::vector<std::string> seen;
    int frames = 0;
    // Two notice times in frames, and 60 frames to spare for appearing and leaving. Five separate
    // notices would not fit.
    const int limit = int(2 * platform::AchievementBanner::ShownSeconds / GameDriver::kFrame) + 60;
    // The loop ends on the first frame without a banner, so the second notice must follow the
    // first without a gap in which the object is missing.
    for (; frames < limit && game.Find(platform::AchievementBanner::ObjectName); ++frames) {
      engine::GameObject* name = game.Find(std::string(platform::AchievementBanner::ObjectName) + "/Strip/Name");
      const std::string text = name ? name->get_component<engine::Text>()->text : "";
      // A notice stays for many frames, so its text is stored only when it differs from the last
      // one. The layout check then runs once for each new text.
      if (!text.empty() && (seen.empty() || seen.back() != text)) {
        seen.push_back(text);
        engine::GameObject* strip = game.Find(std::string(platform::AchievementBanner::ObjectName) + "/Strip");
        const auto faults = gametest::LayoutCheck::FaultsUnder(*strip);
        EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
        if (seen.size() == 2)
          gametest::KeepShot(game.Screenshot(), ("achievement-backlog-" + std::to_string(l + 1) + "-" +
                                                 std::to_string(static_cast<int>(GetParam().x)) + ".png")
                                                    .c_str());
      }
      game.Step();
    }
    ASSERT_EQ(seen.size(), 2u) << "the first, then one for the rest";
    EXPECT_EQ(seen[0], first.GetNameOfAchievment(0));
    // Every level the burst unlocked, the one for a count of unlocked levels too, but the first.
    const std::size_t unlocked = PlayerData::DataAchievement->GetData().Achievements.size() - before;
    EXPECT_GE(unlocked, backlogs[l].size());
    // The first level has a notice of its own and is taken off the count: five unlocked levels
    // give "4" in the text, and six, with a level for the count of unlocks, give "5".
    EXPECT_EQ(seen[1], TranslatedFormat("achievementsUnlocked", {std::to_string(unlocked - 1)}));
    EXPECT_LT(frames, limit) << "gone within two notices' time";
  }
}

// Each size runs the whole test in a game of its own. The width is part of the picture's name, so
// sizes of equal width would share one name.
INSTANTIATE_TEST_SUITE_P(Screens, AchievementBacklogScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
