/*
 * Checks the timing of the tutorial hand's presses, drags and moves by stepping the tween manager
 * by hand, with no running game loop. Each test starts a motion with a callback or a position
 * source, advances time in steps of 0.01 s and looks at the marker, the picture's scale or the
 * position just before and just after an expected moment. The tween manager is one shared
 * instance, so the fixture clears it on both sides of a test.
 */
#include "tutorial/TutorialHand.h"

#include <gtest/gtest.h>

#include "TweenSteps.h"
#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {

class TutorialHandTest : public gametest::GameTest {
 protected:
  // Tweens left by an earlier test are dropped before the hand is built, as they would otherwise
  // advance together with its own.
  TutorialHandTest() {
    engine::TweenManager::instance().clear();
    camera = engine::GameObject::create("MainCamera")->add_component<engine::Camera>();
    hand = TutorialHand::Build();
    hand->Init();
  }
  ~TutorialHandTest() override { engine::TweenManager::instance().clear(); }

  // Returns the time really stepped, rounded to 1/100 s. Adding 0.5 before the cut absorbs
  // floating-point error: 2.11 - 1.4 may come out just under 0.71 and still gives 71 steps.
  static double Run(double seconds) {
    tutorialtest::RunTweens(seconds);
    return static_cast<int>(seconds * 100 + 0.5) / 100.0;
  }

  engine::Camera* camera = nullptr;
  TutorialHand* hand = nullptr;
};

// One press lasts 0.8 s divided by the speed, so 15 presses at speed 5 take 15 * 0.16 = 2.4 s.
TEST_F(TutorialHandTest, FifteenPressesAtSpeedFiveEndOnceAfterTwoPointFourSeconds) {
  int done = 0;
  int flashes = 0;
  bool wasShown = false;
  hand->Clicking(15, 5, [&] { ++done; });
  EXPECT_TRUE(hand->IsShown());
  double t = 0;
  while (t < 2.38) {
    t += Run(0.01);
    // Counts the change from hidden to shown, so a marker that stays up over several steps is one
    // flash.
    if (hand->IsMarkerShown() && !wasShown) ++flashes;
    wasShown = hand->IsMarkerShown();
  }
  EXPECT_EQ(done, 0) << "not before 2.4 s";
  Run(0.04);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(flashes, 15);
  Run(1);
  EXPECT_EQ(done, 1) << "once";
}

TEST_F(TutorialHandTest, PressLoopsLastPointEightOverTheSpeed) {
  // A speed of zero or below plays like speed 1, which also keeps the division by the speed valid.
  struct Case {
    float speed;
    double loop;
  } cases[] = {{1, 0.8}, {2, 0.4}, {0, 0.8}, {-3, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    int done = 0;
    hand->Clicking(2, c.speed, [&] { ++done; });
    // Stops 0.03 s short of the end of two loops, and the next run passes it by 0.02 s. At speed 1
    // that is 1.57 s and then 1.62 s around the expected 1.6 s.
    Run(2 * c.loop - 0.03);
    EXPECT_EQ(done, 0);
    Run(0.05);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TutorialHandTest, AnEndlessPressStopsOnlyWhenToldAndAMoveCancelsItWithoutItsCallback) {
  int done = 0;
  // A count of -1 means no end, and speed 0 plays at 0.8 s a loop, so the 8 s below cover ten more
  // loops.
  hand->Clicking(-1, 0, [&] { ++done; });
  Run(0.35);
  EXPECT_LT(hand->PictureScale(), 0.75f) << "pressed down";
  Run(8);
  EXPECT_EQ(done, 0) << "endless";
  hand->StopClicking();
  EXPECT_FLOAT_EQ(hand->PictureScale(), 1);
  EXPECT_FALSE(hand->IsMarkerShown());
  EXPECT_TRUE(hand->IsShown());

  hand->Clicking(3, 1, [&] { ++done; });
  Run(0.35);
  int arrived = 0;
  hand->Move({100, 200, 0}, 0.5f, false, [&] { ++arrived; });
  EXPECT_FLOAT_EQ(hand->PictureScale(), 1) << "the move stops the press";
  Run(3);
  EXPECT_EQ(done, 0) << "a cancelled press never calls back";
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(hand->GetPosition().x, 100, 0.01);
  EXPECT_NEAR(hand->GetPosition().y, 200, 0.01);
}

TEST_F(TutorialHandTest, ADragOnOnePointIsAPressAndHoldEveryOnePointNineOneSeconds) {
  const engine::Vector2 point{200, 300};
  hand->Show(true);
  hand->SetPosition(point);
  hand->Sliding([point] { return point; }, [point] { return point; });
  Run(0.1);
  EXPECT_FALSE(hand->IsMarkerShown()) << "still pressing down";
  Run(0.1);
  EXPECT_TRUE(hand->IsMarkerShown()) << "held";
  Run(1.1);
  EXPECT_TRUE(hand->IsMarkerShown()) << "held for 1.2 s";
  Run(0.1);
  EXPECT_FALSE(hand->IsMarkerShown()) << "released";
  // The runs so far add up to 1.4 s. This one leads to 2.11 s, which is 1.91 s after the check at
  // 0.2 s, so it looks at the same point of the next pass.
  Run(2.11 - 1.4);
  EXPECT_TRUE(hand->IsMarkerShown()) << "the next pass, 1.91 s later, holds again";
  EXPECT_NEAR(hand->GetPosition().x, point.x, 0.5);
  hand->StopSliding();
  EXPECT_FALSE(hand->IsMarkerShown());
  Run(3);
  EXPECT_FALSE(hand->IsMarkerShown()) << "stopped for good";
  EXPECT_TRUE(hand->IsShown()) << "stopping does not hide the hand";
}

TEST_F(TutorialHandTest, ADragFollowsASecondPointThatMoves) {
  engine::Vector2 target{400, 100};
  hand->SetPosition({100, 100});
  // The target is captured by reference, so the change made halfway reaches the hand through the
  // same function. The old path stays at y = 100, so a y above 300 can come only from aiming
  // again.
  hand->Sliding([] { return engine::Vector2{100, 100}; }, [&target] { return target; });
  Run(0.5);
  target = {100, 700};
  Run(0.7);
  EXPECT_GT(hand->GetPosition().y, 300) << "re-aimed on every update, it heads for the new place";
  EXPECT_LT(hand->GetPosition().x, 400);
}

TEST_F(TutorialHandTest, AFarPositionIsAlwaysAQuarterOfTheScreenOutside) {
  const engine::Vector2 screen = engine::Display::screen_size();
  for (int i = 0; i < 200; ++i) {
    const engine::Vector2 p = hand->GetFarPosition();
    // One axis is enough: a point far above the screen may have any x. On a screen 1000 wide the
    // limits are -250 and 1250, with half a pixel allowed for rounding.
    const bool beyondX = p.x <= -screen.x / 4 + 0.5f || p.x >= screen.x * 1.25f - 0.5f;
    const bool beyondY = p.y <= -screen.y / 4 + 0.5f || p.y >= screen.y * 1.25f - 0.5f;
    EXPECT_TRUE(beyondX || beyondY) << p.x << ", " << p.y;
  }
}

TEST_F(TutorialHandTest, TheCanvasIsOverEverythingAndTakesNoTouches) {
  EXPECT_FALSE(hand->IsCanvasEnabled());
  hand->SetEnableCanvas(true);
  EXPECT_TRUE(hand->IsCanvasEnabled());
  EXPECT_EQ(hand->game_object()->get_component<engine::GraphicRaycaster>(), nullptr);
}

}  // namespace
