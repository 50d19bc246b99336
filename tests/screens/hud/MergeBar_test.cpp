/*
 * Plays a started game through the driver and checks when the merge bar appears, how the top
 * panel's height goes with it, and what a tap on the bar does. The tests change the player's data
 * directly, then refresh or step the game before looking objects up by path. ShowBar brings the
 * bar up with eight creatures, and FillTarget then leaves a level waiting to be claimed.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "screens/GuiController.h"
#include "screens/hud/MergeProgressBar.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

class MergeBarTest : public ::testing::Test {
 protected:
  MergeBarTest() {
    engine::Log::set_echo(false);
    // A gtest constructor can't use fatal assertions, so a failed start is recorded and the lines
    // after it still run.
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    bar = MergeScaleController::Instance()->mergeProgress.get();
  }
  ~MergeBarTest() override { engine::Log::set_echo(true); }

  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  PlanetLevelDataWrapper& Level() { return *Planet().PlanetLevelData; }

  // Without the new-creature popups.
  void OpenCreatures(int count) {
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // Counting starts at what is already open: with three open and a count of 8 it adds ids 3 to
    // 7, and a count already reached adds nothing.
    for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id)
      progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  }
  bool BarShown() { return game.Find("TopBar/MergeBar") != nullptr; }
  // Closes an open popup of type P with its Ok button.
  template <class P>
  void CloseWithOk() {
    // The click waits until the popup takes back presses, not merely until it exists. A failed
    // assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<P>() && game.Popup<P>()->IsAvailableForBackPressing(); }));
    ASSERT_TRUE(game.Click(game.InPopup<P>("Ok")));
    game.Seconds(1);
  }
  // IsRewardGotten turning false means a level waits to be claimed, so merges are added up to that
  // point and the surplus lands on top. If a level already waits, only the surplus is added.
  void FillTarget(int surplus = 0) {
    while (Level().IsRewardGotten()) Level().AddMerge();
    for (int i = 0; i < surplus; ++i) Level().AddMerge();
    game.Step();
  }
  void ShowBar() {
    OpenCreatures(8);
    MergeScaleController::Refresh();
    game.Step();
    ASSERT_TRUE(BarShown());
  }

  GameDriver game;
  GuiController* gui = nullptr;
  MergeProgressBar* bar = nullptr;
};

TEST_F(MergeBarTest, TheEighthCreatureFoundOutsideRegionZeroWaitsForRegionZero) {
  OpenCreatures(7);
  MergeScaleController::Refresh();
  game.Step();
  EXPECT_FALSE(BarShown()) << "seven creatures: no bar";

  Planet().SetIdCurrentRegion(1);
  // Ids count from 0, so 7 is the eighth creature. Unlike OpenCreatures this raises the
  // new-creature popup, which has to be closed before the bar's absence says anything about
  // regions.
  Planet().PlanetProgressData->CreatureIsAppeared(7);
  CloseWithOk<NewCreatureIsOpenedPopup>();
  EXPECT_FALSE(BarShown()) << "found in region 1 before the bar was ever unlocked";
  EXPECT_FALSE(PlayerData::DataStatistic->GetData().HasUnlockedMergeScale);

  gui->StartChangeRegion(0);
  game.Seconds(0.8);  // the background's change and the lay-out
  EXPECT_TRUE(BarShown()) << "region 0 unlocks it";
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().HasUnlockedMergeScale);

  // Region 1 seen before: no new-age popup hides the bar.
  Planet().PlanetProgressData->SetRegionStatusAsShowed(1);
  gui->StartChangeRegion(1);
  game.Seconds(0.8);
  EXPECT_TRUE(BarShown()) << "once unlocked, every region";
}

TEST_F(MergeBarTest, APopupHidesTheBarAndTheTopPanelShrinksWithIt) {
  ShowBar();
  auto& background = *bar->backGroundRectOfTopPanel;
  EXPECT_EQ(background.size_delta().y, bar->heightBackGroundWithMergeScale);
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Step();
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(background.size_delta().y, bar->heightBackGroundWithoutMergeScale);
  CloseWithOk<NewLevelPopup>();
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(background.size_delta().y, bar->heightBackGroundWithMergeScale);
}

TEST_F(MergeBarTest, TheCapsuleIndicatorStaysWholeBelowTheTopBarWhenTheBarMakesItTaller) {
  // Screen rectangles start at the bottom-left, so y + height is a top edge and y a bottom edge.
  // With the bar's bottom at 800, the capsule's top must lie between 796 and 800.5.
  const auto below = [this](const char* what) {
    SCOPED_TRACE(what);
    engine::GameObject* indicator = game.Find("BoardHud/TopBarSpace/CapsuleIndicator");
    engine::GameObject* top = game.Find("TopBarCanvas/TopBar");
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(top, nullptr);
    const engine::Rect capsule = GameDriver::ScreenRect(*indicator);
    const engine::Rect bar = GameDriver::ScreenRect(*top);
    EXPECT_LE(capsule.y + capsule.height, bar.y + 0.5f) << "its top under the bar's bottom edge";
    EXPECT_GE(capsule.y + capsule.height, bar.y - 4) << "and hanging right under it";
    EXPECT_GE(capsule.x, 0);
  };
  game.Seconds(0.3);
  below("without the merge bar");
  const float plain = GameDriver::ScreenRect(*game.Find("TopBarCanvas/TopBar")).height;
  ShowBar();
  game.Seconds(0.3);  // the band follows the bar five times a second
  EXPECT_GT(GameDriver::ScreenRect(*game.Find("TopBarCanvas/TopBar")).height, plain + 20);
  below("with the merge bar");
  gametest::KeepShot(game.Screenshot(), "capsule-indicator-under-merge-bar.png");
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Seconds(0.3);
  below("the bar shrunk under a popup");
  CloseWithOk<NewLevelPopup>();
}

TEST_F(MergeBarTest, AWaitingLevelPulsesAtOnceAndTheTooltipComesTenSecondsLater) {
  ShowBar();
  FillTarget();
  EXPECT_TRUE(bar->progressGlow->active_self());
  EXPECT_TRUE(bar->IsGlowPulsing());
  // Looks 0.2 s before the delay ends and, after the next wait, 0.3 s past it, so a tooltip that
  // is early or late fails.
  game.Seconds(MergeProgressBar::TooltipDelay - 0.2);
  EXPECT_EQ(game.Find("MergeBar/Tooltip"), nullptr);
  game.Seconds(0.5);
  ASSERT_NE(game.Find("MergeBar/Tooltip/NewLevel"), nullptr) << "the new-level part grows in";
}

TEST_F(MergeBarTest, ATapClaimsTheLevelWithItsSurplusAndNoTooltipFollows) {
  ShowBar();
  const int level = Level().GetLevel();
  FillTarget(2);
  game.Seconds(2);
  ASSERT_TRUE(game.Click(game.Find("MergeBar/Frame")));
  EXPECT_EQ(Level().GetLevel(), level + 1);
  EXPECT_EQ(Level().GetMerges(), 2) << "the surplus carries over";
  EXPECT_TRUE(Level().IsRewardGotten());
  CloseWithOk<NewLevelPopup>();
  EXPECT_FALSE(bar->progressGlow->active_self());
  // Counted from the fill, 2 s plus the popup's closing plus a whole delay have passed, so an
  // uncancelled tooltip would have been due.
  game.Seconds(MergeProgressBar::TooltipDelay);
  EXPECT_EQ(game.Find("MergeBar/Tooltip"), nullptr) << "the tap cancelled the tooltip";
}

TEST_F(MergeBarTest, ATapWithoutAWaitingLevelShowsTheProgress) {
  ShowBar();
  const int level = Level().GetLevel();
  ASSERT_TRUE(game.Click(game.Find("MergeBar/Frame")));
  game.Seconds(0.5);
  EXPECT_NE(game.Find("MergeBar/Tooltip/Data/Progress"), nullptr);
  // The level must not move here, since the same tap claims one when it is waiting.
  EXPECT_EQ(Level().GetLevel(), level);
}

}  // namespace
