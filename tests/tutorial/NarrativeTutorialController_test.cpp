/*
 * Drives the story character outside a running game: the fixture builds the hand and the narrative
 * controller, and the tests move the tweens on by hand. They follow a step from its request
 * through the rise, the line and the delay to the closing tap, and check that the saved list of
 * seen steps decides whether a step shows or pays. A test has to call Start first, as it loads the
 * save, fills that list and builds the controller.
 */
#include "tutorial/story/NarrativeTutorialController.h"

#include <gtest/gtest.h>

#include "TweenSteps.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "tutorial/TutorialHand.h"

namespace {

class NarrativeTest : public gametest::GameTest {
 protected:
  // The session number only picks the fill of the seen list: 0 makes every entry false, 3 makes
  // every entry true. It is not written to the statistics.
  void Start(int session) {
    PlayerData::LoadSaves();
    PlayerData::Init();
    // As the progress wrapper makes a missing array: all seen for a player of an earlier session.
    Seen().assign(PlayerProgressDataWrapper::NarrativeStepCount, session != 0);
    // The tween manager is shared by all tests in the process, so leftovers are dropped before the
    // controller is built; the destructor does the same for the next test.
    engine::TweenManager::instance().clear();
    hand = TutorialHand::Build();
    narrative = NarrativeTutorialController::Build(hand);
  }
  ~NarrativeTest() override { engine::TweenManager::instance().clear(); }

  static void Run(double seconds) { tutorialtest::RunTweens(seconds); }
  static std::vector<bool>& Seen() { return PlayerData::DataProgress->GetData().IsStepShown; }

  TutorialHand* hand = nullptr;
  NarrativeTutorialController* narrative = nullptr;
};

TEST_F(NarrativeTest, AStepRisesSaysItsLineAndATapClosesItOnlyAfterTheDelay) {
  Start(0);
  ASSERT_FALSE(PlayerData::DataProgress->HasSeenNarrativeStep(1));
  int started = 0, finished = 0;
  narrative->ShowStep(
      NarrativeStep::FirstMerge, [&] { ++started; }, [&] { ++finished; }, 1.8f);
  // The start callback runs inside ShowStep, before any tween time has passed.
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(PlayerData::DataProgress->HasSeenNarrativeStep(1)) << "seen as soon as it starts";
  EXPECT_TRUE(narrative->IsShowing());
  EXPECT_EQ(narrative->Message(), Localizator::Translate("Tutorial.Narrative.FirstMerge"));
  // The character starts 400 below its place and has risen to 0 after 0.8 s.
  EXPECT_FLOAT_EQ(narrative->Character()->anchored_position().y, -400);
  Run(0.8);
  EXPECT_NEAR(narrative->Character()->anchored_position().y, 0, 0.5);
  EXPECT_NEAR(narrative->Bubble()->transform()->local_scale().x, 0, 0.01) << "the bubble waits 0.8 s";
  // This brings the time to 1.4 s: the bubble has its full size, but the delay of 1.8 s is not
  // over, so the first tap is ignored.
  Run(0.6);
  EXPECT_NEAR(narrative->Bubble()->transform()->local_scale().x, 1, 0.01);
  narrative->OnClick();
  EXPECT_TRUE(narrative->IsShowing()) << "too early";
  // 1.4 + 0.45 = 1.85 s, just past the delay. The finish callback belongs to the end of the delay,
  // not to the tap, so it has run before the second OnClick.
  Run(0.45);
  EXPECT_EQ(finished, 1);
  narrative->OnClick();
  EXPECT_FALSE(narrative->IsShowing());
}

TEST_F(NarrativeTest, AReturningPlayerWithoutTheSeenArraySeesNothing) {
  Start(3);
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  narrative->ShowStep(NarrativeStep::GameStart);
  narrative->ShowRewardStep(NarrativeStep::ShopForDiamonds);
  EXPECT_FALSE(narrative->IsShowing());
  // Long enough for a diamond to land, so a reward paid in spite of the seen mark would show in
  // the balance.
  Run(4);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds);
}

TEST_F(NarrativeTest, TheRewardDiamondArrivesOnceEvenWhenTheStepClosesAtOnePointEight) {
  Start(0);
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const uint64_t safe = PlayerData::DataResources->DiamondsInSafe();
  narrative->ShowRewardStep(NarrativeStep::ShopForDiamonds);
  Run(1.8);
  // Closing the step must not cancel the diamond on its way: it lands by 1.8 + 1.1 = 2.9 s, with
  // the line already gone.
  narrative->OnClick();
  EXPECT_FALSE(narrative->IsShowing());
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds) << "still flying";
  Run(1.1);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 1);
  const uint64_t inSafe = PlayerData::DataResources->DiamondsInSafe();
  EXPECT_GT(inSafe, safe) << "one into the safe (shown times its multiplier)";
  narrative->ShowRewardStep(NarrativeStep::ShopForDiamonds);
  Run(4);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 1) << "once";
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), inSafe);
}

TEST_F(NarrativeTest, ASeenStepLeavesTheStepThatWaitsForItsTapClosable) {
  Start(0);
  narrative->ShowStep(NarrativeStep::GameStart);
  Run(2);
  ASSERT_TRUE(narrative->IsClosable());
  // GameStart is seen by now, so this call shows nothing. It must also leave the closable state
  // alone, or the open line could no longer be tapped away.
  narrative->ShowStep(NarrativeStep::GameStart);
  EXPECT_TRUE(narrative->IsClosable());
  narrative->OnClick();
  EXPECT_FALSE(narrative->IsShowing());
}

TEST_F(NarrativeTest, AShortSeenArrayCountsTheRestAsSeenLogsOnceAndNeverThrows) {
  Start(0);
  gametest::LogLines log;
  // Only entries 0 and 1 remain. FirstMerge is entry 1 and can still show; the two steps requested
  // next lie past the end.
  Seen().resize(2);
  EXPECT_NO_THROW(narrative->ShowStep(NarrativeStep::SpaceOpened));
  EXPECT_NO_THROW(narrative->ShowRewardStep(NarrativeStep::ShopForDiamonds));
  EXPECT_FALSE(narrative->IsShowing());
  // Two requests were refused, yet the log has one line for both.
  EXPECT_EQ(log.with("NarrativeTutorial").size(), 1u);
  narrative->ShowStep(NarrativeStep::FirstMerge);
  EXPECT_TRUE(narrative->IsShowing()) << "a step inside the array still shows";
}

}  // namespace
