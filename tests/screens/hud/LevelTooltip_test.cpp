// The level tooltip over the merge bar: its texts with and without the merge discount, how a touch closes it,
// and the new-level note that a touch leaves alone.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerData.h"
#include "core/planets/ImprovementDataItemWrapper.h"
#include "core/planets/PlanetImprovementsDataWrapper.h"
#include "screens/hud/LevelProgressTooltip.h"
#include "screens/hud/MergeProgressBar.h"
#include "screens/hud/MergeScaleController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/MergeBarShown.h"

namespace {

using gametest::GameDriver;

// Starts the game with the merge bar shown and keeps plain pointers to the bar and its tooltip.
// Tests open the tooltip by tapping the bar, close it by touching the board and add merges through
// the level data, then read the texts and the scale.
class LevelTooltipTest : public ::testing::Test {
 protected:
  LevelTooltipTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gametest::ShowMergeBar(game);
    // Both pointers are borrowed from the controller's owning ones, so they are good only while
    // the game runs and must not be deleted.
    bar = MergeScaleController::Instance()->mergeProgress.get();
    tooltip = bar->tooltip.get();
  }
  ~LevelTooltipTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static PlanetLevelDataWrapper& Level() { return *Planet().PlanetLevelData; }
  bool TapBar() { return game.Click(game.Find("MergeBar/Frame")); }
  // A touch where nothing answers it: the middle of the board.
  void TouchBoard() { game.ClickAt(GameDriver::ToScreen({270, 430})); }
  // Builds the expected text with its colour marks. Merges 2, full 9 and raw 10 read as 2/9 (10),
  // where 9 has the given colour and the bracketed target is always grey.
  static std::string ProgressLine(int merges, const char* colour, int full, int raw) {
    return std::to_string(merges) + "/<color=#" + colour + ">" + std::to_string(full) + "</color> <color=#C2CACDFF>(" +
           std::to_string(raw) + ")</color>";
  }

  GameDriver game;
  MergeProgressBar* bar = nullptr;
  LevelProgressTooltip* tooltip = nullptr;
};

TEST_F(LevelTooltipTest, AtLevelOneItShowsTheNameNoBonusAndTheTargetWithAndWithoutDiscount) {
  ASSERT_EQ(Level().GetLevel(), 1);
  // One merge, so the line below shows a count of 1 and not an empty start.
  Level().AddMerge();
  ASSERT_TRUE(TapBar());
  // The growth has to be over before the scale is compared with exactly 1.
  game.Seconds(LevelProgressTooltip::GrowSeconds);
  ASSERT_TRUE(tooltip->IsShowingMainInfo());
  EXPECT_FLOAT_EQ(tooltip->transform()->local_scale().x, 1.f);
  EXPECT_EQ(tooltip->nameAndLevelPlanetText->get_text(), "Aquaria\t\t\tLevel 1");
  EXPECT_EQ(tooltip->incomePlanetText->get_text(), "Income bonus: +0%");
  EXPECT_EQ(tooltip->mergesNextLevelText->get_text(), "Merges to level 2:");
  // Kept from before the discount: later it is the bracketed number, while the coloured one falls
  // below it.
  const int target = Level().GetTarget();
  EXPECT_EQ(tooltip->progressText->get_text(), ProgressLine(1, "FFFFFFFF", target, target));
  EXPECT_FALSE(tooltip->saleGameObject->active_self());
  gametest::KeepShot(game.Screenshot(), "level-tooltip.png");

  ImprovementDataItemWrapper& scale =
      *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::MergeScale);
  scale.SetAsBought();
  // The level is set directly, so the discount applies without paying for an upgrade.
  scale.HardSetLevel(1);
  Level().AddMerge();  // the progress event refreshes the shown tooltip
  // The percentage is taken from the level data, so the test does not depend on the tuned value;
  // it only has to be above zero.
  const int percent = Level().GetDecreasePercent();
  ASSERT_GT(percent, 0);
  EXPECT_LT(Level().GetFullTarget(), target);
  EXPECT_EQ(tooltip->progressText->get_text(), ProgressLine(2, "00FF18FF", Level().GetFullTarget(), target));
  EXPECT_TRUE(tooltip->saleGameObject->active_self());
  EXPECT_EQ(tooltip->salePercentText->get_text(), "-" + std::to_string(percent) + "%");
  gametest::KeepShot(game.Screenshot(), "level-tooltip-discount.png");
}

TEST_F(LevelTooltipTest, ATouchWithinAMomentOfShowingLeavesItAndALaterOneShrinksItAway) {
  ASSERT_TRUE(TapBar());
  // The touch at 0.15 s falls inside the 0.3 s in which touches are ignored. The growth time is
  // then run so that the next touch comes after it.
  game.Seconds(0.15);
  TouchBoard();
  game.Seconds(LevelProgressTooltip::GrowSeconds);
  EXPECT_TRUE(tooltip->IsShown()) << "the touch came within 0.3 s";
  EXPECT_TRUE(tooltip->game_object()->active_self());
  TouchBoard();
  // Halfway through the shrinking the object must still be active but smaller than full size.
  game.Seconds(LevelProgressTooltip::ShrinkSeconds / 2);
  EXPECT_TRUE(tooltip->game_object()->active_self()) << "shrinking";
  EXPECT_LT(tooltip->transform()->local_scale().x, 1.f);
  // With the half already run this makes one and a half times the shrinking, so it has surely
  // ended.
  game.Seconds(LevelProgressTooltip::ShrinkSeconds);
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_EQ(game.Find("MergeBar/Tooltip"), nullptr);
  // Closed, it follows the level no more.
  Level().AddMerge();
  EXPECT_FALSE(tooltip->game_object()->active_self());
}

TEST_F(LevelTooltipTest, TheNewLevelNoteStaysUnderTouchesAndGoesWithTheLevel) {
  while (Level().IsRewardGotten()) Level().AddMerge();
  // The note comes after a delay and then grows; the extra 0.1 s keeps the check clear of the last
  // frame.
  game.Seconds(MergeProgressBar::TooltipDelay + LevelProgressTooltip::GrowSeconds + 0.1);
  ASSERT_TRUE(tooltip->IsNewLevelInfoShown());
  // Note and data are two children of the same tooltip, and only the note may be found now.
  EXPECT_NE(game.Find("MergeBar/Tooltip/NewLevel"), nullptr);
  EXPECT_EQ(game.Find("MergeBar/Tooltip/Data"), nullptr);
  TouchBoard();
  game.Seconds(1);
  EXPECT_TRUE(tooltip->IsNewLevelInfoShown()) << "a touch leaves the note";
  // With a level waiting, a tap on the bar takes it, and the level goes from 1 to 2.
  ASSERT_TRUE(TapBar());
  game.Step();
  EXPECT_FALSE(tooltip->IsShown()) << "taking the level closes it";
  EXPECT_EQ(Level().GetLevel(), 2);
}

}  // namespace
