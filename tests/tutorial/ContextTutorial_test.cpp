// The idle hints as a player who stops touching the screen meets them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LessonGame.h"
#include "core/time/TimeController.h"
#include "economy/UpgradeShopElement.h"
#include "economy/UpgradeShopPopup.h"
#include "kit/GuiEvents.h"
#include "screens/MainGameWindow.h"
#include "support/BoardOnScreen.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"
#include "tutorial/ContextTutorialController.h"
#include "tutorial/TapTeachingScenario.h"

namespace {

using namespace lessons;
using gametest::KeepShot;
using Hint = ContextTutorialController::TypeContextTutorial;

ContextTutorialController& Hints() { return *ContextTutorialController::Instance(); }
using gametest::Planet;
// The upgrade's name counts regions from 1 while the board counts from 0, so CapsuleRegion2
// belongs to region 1.
ImprovementDataItemWrapper& Bubbles() {
  return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CapsuleRegion2);
}
// A point exactly on the edge still counts as on the screen.
bool OffScreen(engine::Vector2 at) {
  const engine::Vector2 screen = GameDriver::ScreenSize();
  return at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y;
}
engine::Vector2 EggOnScreen() {
  engine::RectTransform* egg = GuiController::Instance()->GetMainGameWindow()->GetEggProgress();
  return GameDriver::CentreOf(*egg->game_object());
}

// The tests let idle time pass in a game whose lessons are over by default, since a lesson and a
// hint share the one hand. They read the current hint from the controller and the hand's place
// from the screen.
class ContextTutorial : public ::testing::Test {
 protected:
  // A player past the lessons with two regions of planet 0 open.
  void Start(std::vector<Type> passed = Order()) {
    ASSERT_TRUE(StartWith(game, {.passed = passed, .opened = 8, .regions = 2, .field = {1, 4, 2}}));
  }
  // Into region 1, its bubbles bought and ready.
  void ToRegionOneWithReadyBubbles() {
    // The bubbles are bought and activated before the move to region 1, and the indicator is
    // refreshed once the move is over, so that it shows the ready state for the region now on
    // screen.
    Bubbles().SetAsBought();
    Planet().PlanetCapsuleData->ActivateBubbling(0, 1);
    GuiController::Instance()->StartChangeRegion(1);
    game.Seconds(1.5);
    ASSERT_EQ(Planet().GetIdCurrentRegion(), 1);
    GameController::Instance()->RefreshBubbleIndicator(0, 1);
  }
  GameDriver game{{.firstMinutes = true}};
};

// The two waits add up to 10.2 s without a touch. The egg hint would have come by 5.2 s, so the
// check at 6 s shows that region 0 has none, and the creature hint follows after the longer wait.
TEST_F(ContextTutorial, InRegionZeroOnlyTheCreatureHintComesAndATouchSendsItAway) {
  Start();
  game.Seconds(6);
  EXPECT_FALSE(Hints().IsActive()) << "no egg indicator in region 0";
  game.Seconds(4.2);
  ASSERT_EQ(Hints().CurrentHint(), Hint::CreatureTap) << "past 500 steps";
  EXPECT_EQ(PlayerData::DataStatistic->GetData().StartTapCreatureContextTutor, 1);
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled());
  game.Seconds(1.1);
  // The field holds 1, 4 and 2, and the hand is expected over the highest of them. The allowed
  // distance of 30 is far wider than for the egg, which stands still while creatures walk.
  Cat* highest = nullptr;
  for (Cat* cat : Cats())
    if (cat->GetId() == 4) highest = cat;
  ASSERT_NE(highest, nullptr);
  const engine::Vector2 above = TutorialHand::PointAbove(highest->transform()->position());
  EXPECT_LT(std::hypot(Hand().GetPosition().x - above.x, Hand().GetPosition().y - above.y), 30) << "on creature 4";
  KeepShot(game.Screenshot(), "idle-creature-hint.png");
  game.PointerDown(GameDriver::ScreenSize() / 2);
  game.Frames(3);
  game.PointerUp(GameDriver::ScreenSize() / 2);
  EXPECT_FALSE(Hints().IsActive());
  // The hint itself ends with the touch, but the hand still needs about 0.6 s to leave, so it is
  // checked only after that.
  game.Seconds(0.7);
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_FALSE(Hand().IsCanvasEnabled());
}

TEST_F(ContextTutorial, TheEggHintTapsTheReadyIndicatorThroughTouchesUntilTheBubbleIsReleased) {
  Start();
  ToRegionOneWithReadyBubbles();
  game.Seconds(5.2);
  ASSERT_EQ(Hints().CurrentHint(), Hint::BubbleIndicatorTap);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().StartBubbleTapContextTutor, 1);
  EXPECT_EQ(Hand().Rotation(), 90.f) << "turned toward the indicator";
  game.Seconds(1.1);
  const engine::Vector2 egg = EggOnScreen();
  EXPECT_LT(std::hypot(Hand().GetPosition().x - egg.x, Hand().GetPosition().y - egg.y), 2);
  KeepShot(game.Screenshot(), "idle-egg-hint.png");
  // A point near the corner, away from the egg. The creature hint would end with such a touch; the
  // egg hint must outlast it and end only with the tap on the egg below.
  game.ClickAt({20, 20});
  game.Seconds(0.5);
  EXPECT_EQ(Hints().CurrentHint(), Hint::BubbleIndicatorTap) << "a touch keeps the egg hint";
  game.ClickAt(egg);
  EXPECT_FALSE(Hints().IsActive()) << "the released bubble ends it";
  game.Seconds(0.7);
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_EQ(Hand().Rotation(), 0.f);
}

TEST_F(ContextTutorial, ARechargingBubbleGivesNoEggHintAndAPopupSendsAnyHintAway) {
  Start();
  ToRegionOneWithReadyBubbles();
  // A reference into the live data, so writing to it changes the running game. With the last
  // activation set to now, a charge time of 1000 keeps the bubble waiting and 0 makes it ready.
  PlanetCapsuleRegionData& slot = Planet().PlanetCapsuleData->GetCapsulesRegionData(1);
  slot.LastActivationTime = TimeController::Instance().GetCurrentTime();
  slot.ChargeTime = 1000;
  game.Seconds(6);
  EXPECT_FALSE(Hints().IsActive()) << "still recharging";
  slot.ChargeTime = 0;
  // 0.1 s is enough because the idle wait of over 5 s is already behind: only the recharge was
  // holding the hint back.
  game.Seconds(0.1);
  ASSERT_EQ(Hints().CurrentHint(), Hint::BubbleIndicatorTap) << "the recharge over";
  game.Seconds(1.1);
  OpenQuestion(game);
  EXPECT_FALSE(Hints().IsActive());
  // The idle count starts again from nothing, so the next hint needs a full wait after the popup.
  EXPECT_EQ(Hints().Counter(), 0);
  EXPECT_TRUE(OffScreen(Hand().GetPosition()) || !Hand().IsShown()) << "sent away in 0.6 s";
  EXPECT_EQ(Hand().Rotation(), 0.f);
}

// Both rounds make the same purchase and differ only in the region on screen, so the region alone
// decides whether the hint comes.
TEST_F(ContextTutorial, ClosingTheShopAfterTheFirstRegionBubblesStartsTheEggHintInRegionOneOnly) {
  Start();
  for (int region : {0, 1}) {
    SCOPED_TRACE(region);
    if (region == 1) {
      GuiController::Instance()->StartChangeRegion(1);
      game.Seconds(1.5);
    }
    PlayerData::DataStatistic->SetCountChangeRegions(1);
    Bubbles().SetIsAccessible(true);
    Bubbles().GetData().mergesBeforeActivating = 3;
    // More than enough coins, so the price cannot be what stops the purchase.
    PlayerData::DataResources->AddMoney(1e9, TypeMoney::Coin, false);
    GuiController::Instance()->Refresh(false);
    game.Step();
    ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
    game.Seconds(0.8);
    ASSERT_NE(game.Popup<UpgradeShopPopup>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<UpgradeShopPopup>("Row CapsuleRegion2/Buy")));
    game.Seconds(0.2);
    ASSERT_TRUE(Bubbles().IsBoughtForUsing());
    ASSERT_TRUE(game.Click(game.InPopup<UpgradeShopPopup>("Close")));
    // The popup needs this time to close, and it is far below the 5 s or so of an idle wait. A
    // hint seen now was therefore started by the closing itself.
    game.Seconds(0.8);
    ASSERT_EQ(OpenPopups(), 0);
    EXPECT_EQ(Hints().CurrentHint(), region == 1 ? Hint::BubbleIndicatorTap : Hint::None) << "at once, no idle wait";
    if (region == 0) {
      // Bought for this planet: the second round buys region 1's first level afresh.
      Bubbles().GetData().IsBoughtForUsing = false;
    }
  }
}

// The hint and the lesson use the same hand. The danger is the hint's way out, which takes about
// 0.6 s and ends by hiding the hand: it must not do so once the lesson has taken the hand over.
TEST_F(ContextTutorial, ALessonThatStartsDuringAHintGetsTheHandAndTapsItsCreature) {
  Start(AllBut(Type::TapTeaching));
  game.Seconds(10.2);
  ASSERT_EQ(Hints().CurrentHint(), Hint::CreatureTap);
  game.Seconds(1.1);
  // TapTeaching is the one lesson not yet passed, and this event starts it while the hint is still
  // showing.
  GuiEvents::QuickBuyDeactivatedEvent.invoke();
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching);
  EXPECT_FALSE(Hints().IsActive()) << "the hint gave the hand up";
  game.Seconds(0.2);
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled());
  // 1.4 s after the lesson's start, well past the time in which a leaving hint would have hidden
  // the hand.
  game.Seconds(1.2);
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled()) << "the lesson's hand stays after the fly-in";
  EXPECT_EQ(Hand().Rotation(), 0.f);
  bool pressed = false;
  // The marker comes and goes, so it is looked at after every step; a single look could fall
  // between two taps.
  for (int frame = 0; frame < 30 && !pressed; ++frame) {
    game.Step();
    pressed = Hand().IsMarkerShown();
  }
  EXPECT_TRUE(pressed) << "it taps";
}

}  // namespace
