// The tap lesson as a player short of coins meets it: the hand flies onto the highest creature and taps until a
// creature gets its x2 tap.
#include <gtest/gtest.h>

#include <cmath>

#include "LessonGame.h"
#include "kit/GuiEvents.h"
#include "support/BoardOnScreen.h"
#include "support/KeepShot.h"
#include "tutorial/TapTeachingScenario.h"

namespace {

using namespace lessons;
using gametest::KeepShot;

double Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Among equal ids the last one in Cats() wins, because the comparison is >= and not >. The result
// is null on an empty board, so a caller must have put a creature there first.
Cat* Highest() {
  Cat* best = nullptr;
  for (Cat* cat : Cats())
    if (!best || cat->GetId() >= best->GetId()) best = cat;
  return best;
}

class TapTeaching : public ::testing::Test {
 protected:
  // A failed ASSERT here returns from this helper and not from the test that called it. The
  // default field {1, 3, 2} puts the highest creature in the middle, so taking the first or the
  // last one would pick wrongly.
  void Start(int openedOnFirstPlanet = 5, std::vector<int> field = {1, 3, 2}) {
    ASSERT_TRUE(StartWith(game, {.passed = Before(Type::TapTeaching), .opened = openedOnFirstPlanet, .field = field}));
  }
  GameDriver game{{.firstMinutes = true}};
};

TEST_F(TapTeaching, QuickBuyOutOfReachBringsTheHandWhichTapsUntilAnX2Tap) {
  Start();
  EXPECT_FALSE(Tutorial().IsTutorialActive()) << "it waits";
  OpenQuestion(game);
  GuiEvents::QuickBuyDeactivatedEvent.invoke();
  game.Seconds(0.3);
  EXPECT_FALSE(Tutorial().IsTutorialActive()) << "under a popup nothing starts";
  AnswerNo(game);
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching) << "the popup's close runs the check";
  EXPECT_TRUE(TopBarBlocked());
  EXPECT_FALSE(MainWindowBlocked()) << "the board takes taps";
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled());

  Cat* cat = Highest();
  ASSERT_EQ(cat->GetId(), 3);
  // The hand is still flying when the lesson starts, so its position is compared after this wait.
  // The check allows 40 units because the creature may have moved since the hand took aim.
  game.Seconds(1.1);
  EXPECT_LT(Distance(Hand().GetPosition(), TutorialHand::PointAbove(cat->transform()->position())), 40)
      << "on the highest creature";
  KeepShot(game.Screenshot(), "tap-lesson.png");
  // Read before the first tap. The later check is "at least", so coins that come in from elsewhere
  // during the taps do not break it.
  const double coins = PlayerData::DataResources->Coins();
  // Ten taps are the limit, and the loop stops as soon as the lesson ends. The creature's screen
  // point is worked out again for each tap, as it can walk between two of them.
  for (int tap = 0; tap < 10 && Tutorial().IsTutorialActive(); ++tap)
    game.ClickAt(gametest::OnScreen(*cat->transform()));
  EXPECT_TRUE(Passed(Type::TapTeaching)) << "the tenth tap's x2 ends it";
  EXPECT_GE(PlayerData::DataResources->Coins(), coins + TapTeachingScenario::RewardCoins);
  EXPECT_FALSE(TopBarBlocked());
  game.Seconds(0.7);
  const engine::Vector2 screen = GameDriver::ScreenSize();
  const engine::Vector2 at = Hand().GetPosition();
  EXPECT_TRUE(at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) << "sent off screen";
}

TEST_F(TapTeaching, AnX2TapOrAPopupEndsTheLessonWhereverItIs) {
  // During the fly-in, an x2 on another creature than the one shown ends it at once.
  Start();
  GuiEvents::QuickBuyDeactivatedEvent.invoke();
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching);
  game.Seconds(0.4);
  // The count of x2 effects is set directly, with no tap on the board, so the lesson must be
  // listening to the statistic and not to the creature under its hand.
  PlayerData::DataStatistic->SetCountGotX2Effect(1);
  EXPECT_TRUE(Passed(Type::TapTeaching));
  // 0.4 s and this second make 1.4 s, well past the time the other tests allow for the hand's
  // arrival. Presses still waiting for that arrival would show the marker by now.
  game.Seconds(1);
  EXPECT_FALSE(Hand().IsMarkerShown()) << "the presses never started";
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  EXPECT_FALSE(TopBarBlocked());
}

TEST_F(TapTeaching, APopupAfterTheArrivalEndsItWithItsCoins) {
  Start();
  OpenQuestion(game);
  // The quick-buy event is not raised in this test: closing the question is the sole trigger.
  AnswerNo(game);
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching) << "a calm moment starts it too";
  game.Seconds(1.2);
  const double coins = PlayerData::DataResources->Coins();
  OpenQuestion(game);
  EXPECT_TRUE(Passed(Type::TapTeaching));
  EXPECT_GE(PlayerData::DataResources->Coins(), coins + TapTeachingScenario::RewardCoins);
}

TEST(TapTeachingStart, ItNeedsFiveOnTheFirstPlanetAndACreatureOnTheBoard) {
  struct Case {
    int opened;
    std::vector<int> field;
    bool starts;
  };
  // Each row breaks or meets one condition: 4 opened with creatures present, 5 opened with an
  // empty board, then 5 opened with one creature. The last row uses id 0, so a check that took id
  // 0 for "no creature" would fail.
  for (const Case& c : {Case{4, {1, 2}, false}, Case{5, {}, false}, Case{5, {0}, true}}) {
    SCOPED_TRACE(c.opened);
    GameDriver other({.firstMinutes = true});
    ASSERT_TRUE(StartWith(other, {.passed = Before(Type::TapTeaching), .opened = c.opened, .field = c.field}));
    GuiEvents::QuickBuyDeactivatedEvent.invoke();
    EXPECT_EQ(Tutorial().IsTutorialActive(), c.starts);
    EXPECT_FALSE(Passed(Type::TapTeaching));
  }
}

}  // namespace
