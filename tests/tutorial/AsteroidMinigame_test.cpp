// The first mission's lesson: the hand taps over the mission popup once a mission starts in it.
#include <gtest/gtest.h>

#include <cmath>

#include "LessonGame.h"
#include "planets/missions/MissionPopup.h"
#include "tutorial/AsteroidMinigameScenario.h"

namespace {

using namespace lessons;

// Each test starts its own game with the lesson before it, walks through the missions popup and
// checks the shared hand. The helpers only drive the game; the expectations on the lesson stay in
// the tests.
class AsteroidMinigame : public ::testing::Test {
 protected:
  void Start(bool missionStarted = false) {
    ASSERT_TRUE(
        StartWith(game, {.passed = Before(Type::AsteroidMinigame), .opened = 9, .missionStarted = missionStarted}));
  }
  // The space station's missions popup, once it takes taps.
  MissionPopup* OpenMission() {
    // Waits at most 120 steps for the popup to take taps. Without a popup there is no wait and
    // null goes back, so callers assert on the result before they use it.
    GuiController::Instance()->OpenMissionPopup();
    MissionPopup* popup = game.Popup<MissionPopup>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // The first visit's only offer, started by its button.
  void StartTheFirstMission() { EXPECT_TRUE(game.Click(game.InPopup<MissionPopup>("Rows/OfferRow(Clone)/Start"))); }

  GameDriver game{{.firstMinutes = true}};
};

TEST_F(AsteroidMinigame, AStartedMissionBringsTheHandTappingOverThePopupThenItLeaves) {
  Start();
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  // Opened and left without a mission: it keeps waiting.
  ASSERT_NE(OpenMission(), nullptr);
  EXPECT_TRUE(game.Click(game.InPopup<MissionPopup>("Close")));
  game.Seconds(0.8);
  EXPECT_FALSE(Passed(Type::AsteroidMinigame));

  MissionPopup* mission = OpenMission();
  ASSERT_NE(mission, nullptr);
  OpenQuestion(game);  // more popup changes over the open mission popup
  AnswerNo(game);
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  StartTheFirstMission();
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::AsteroidMinigame);
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled());
  // The marker stays up for more than one step, so a press is counted when it goes from hidden to
  // shown. Counting the steps with the marker up would count one press several times.
  int flashes = 0;
  bool marker = false;
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      game.Step();
      if (Hand().IsMarkerShown() && !marker) ++flashes;
      marker = Hand().IsMarkerShown();
    }
  };
  frames(63);  // the glide's second and a little more
  const engine::Rect r = GameDriver::ScreenRect(*mission->game_object());
  // The hand aims at the popup's centre moved by 50 and 100 on screen. The rectangle is read after
  // the glide, when the popup has settled.
  const engine::Vector2 target{r.x + r.width / 2 + 50, r.y + r.height / 2 + 100};
  EXPECT_NEAR(Hand().GetPosition().x, target.x, 2);
  EXPECT_NEAR(Hand().GetPosition().y, target.y, 2);
  // 150 steps are about 2.5 s, just past the 2.4 s of presses but short of the end of the
  // fly-away, so the lesson has made all its presses and has not passed yet.
  frames(150);
  EXPECT_EQ(flashes, AsteroidMinigameScenario::Presses) << "15 presses in 2.4 s";
  EXPECT_FALSE(Passed(Type::AsteroidMinigame)) << "it flies away first";
  game.Seconds(1.1);
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_TRUE(Tutorial().IsTutorialPass()) << "the last lesson";
}

TEST_F(AsteroidMinigame, ClosingThePopupDuringTheFlyInPassesAtOnce) {
  Start();
  ASSERT_NE(OpenMission(), nullptr);
  StartTheFirstMission();
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::AsteroidMinigame);
  // 0.4 s falls inside the one-second glide, before the first press.
  game.Seconds(0.4);
  EXPECT_TRUE(game.Click(game.InPopup<MissionPopup>("Close")));
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Hand().IsShown());
  // By now 1.9 s have gone since the start, so presses left running by the closed popup would have
  // shown the marker.
  game.Seconds(1.5);
  EXPECT_FALSE(Hand().IsShown() || Hand().IsMarkerShown()) << "the presses never start";
}

TEST_F(AsteroidMinigame, APlayerWhoStartedAMissionBeforePassesAtTheTry) {
  Start(true);
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Tutorial().IsTutorialActive());
}

}  // namespace
