// The first mission's lesson: the hand taps over the mission popup once a mission starts in it.
#include <gtest/gtest.h>

#include <cmath>

#include "LessonGame.h"
#include "engine/core/Templates.h"
#include "tutorial/AsteroidMinigameScenario.h"
#include "tutorial/TutorialServices.h"
#include "ui/popups/PlainPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using namespace lessons;

// A mission popup of the test: its Yes starts a mission, its No leaves.
class TestMissionPopup : public PlainPopup {
  ENGINE_COMPONENT(TestMissionPopup, "Tests.TestMissionPopup")

 public:
  engine::Event<> MissionStartedEvent;
  void StartMission() {
    PlayerData::DataProgress->GetData().HasStartedFistMission = true;
    MissionStartedEvent.invoke();
  }
};

constexpr const char* kMissionTemplate = "Tests/TestMissionPopup";

class AsteroidMinigame : public ::testing::Test {
 protected:
  AsteroidMinigame() {
    TutorialServices::Set({
        .GetOpenMissionPopup = [] { return PopupSystem::Instance()->GetActivePopup<TestMissionPopup>(); },
        .MissionStartedEvent =
            [](BasePopup* popup) { return &static_cast<TestMissionPopup*>(popup)->MissionStartedEvent; },
        .AnyEventWorldOpen = {},
    });
  }
  ~AsteroidMinigame() override { TutorialServices::Set({}); }

  void Start(bool missionStarted = false) {
    ASSERT_TRUE(
        StartWith(game, {.passed = Before(Type::AsteroidMinigame), .opened = 9, .missionStarted = missionStarted}));
    if (!engine::Templates::has(kMissionTemplate))
      PopupTemplates::Register<TestMissionPopup>(kMissionTemplate, {800, 600},
                                                 [](TestMissionPopup& popup, engine::RectTransform& window) {
                                                   PopupTemplates::AddYesNo(popup, window, "yes", "no");
                                                 });
    engine::GameObject* prefab = engine::Templates::instantiate(kMissionTemplate, nullptr);
    prefab->set_active(false);
    prefab->get_component<TestMissionPopup>()->templatePath = kMissionTemplate;
    PopupSystem::Instance()->RegisterPopups({prefab->get_component<TestMissionPopup>()});
  }
  TestMissionPopup* OpenMission() {
    auto* popup = PopupSystem::Instance()->OpenPopup<TestMissionPopup>();
    game.Seconds(0.6);
    return popup;
  }

  GameDriver game{{.firstMinutes = true}};
};

TEST_F(AsteroidMinigame, AStartedMissionBringsTheHandTappingOverThePopupThenItLeaves) {
  Start();
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  // Opened and left without a mission: it keeps waiting.
  OpenMission();
  EXPECT_TRUE(game.Click(game.InPopup<TestMissionPopup>("No")));
  game.Seconds(0.8);
  EXPECT_FALSE(Passed(Type::AsteroidMinigame));

  TestMissionPopup* mission = OpenMission();
  ASSERT_NE(mission, nullptr);
  OpenQuestion(game);  // more popup changes over the open mission popup
  AnswerNo(game);
  mission->StartMission();
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::AsteroidMinigame);
  EXPECT_TRUE(Hand().IsShown() && Hand().IsCanvasEnabled());
  game.Seconds(1.05);
  const engine::Rect r = GameDriver::ScreenRect(*mission->game_object());
  const engine::Vector2 target{r.x + r.width / 2 + 50, r.y + r.height / 2 + 100};
  EXPECT_NEAR(Hand().GetPosition().x, target.x, 2);
  EXPECT_NEAR(Hand().GetPosition().y, target.y, 2);
  int flashes = 0;
  bool marker = false;
  for (int frame = 0; frame < 150; ++frame) {
    game.Step();
    if (Hand().IsMarkerShown() && !marker) ++flashes;
    marker = Hand().IsMarkerShown();
  }
  EXPECT_EQ(flashes, AsteroidMinigameScenario::Presses) << "15 presses in 2.4 s";
  EXPECT_FALSE(Passed(Type::AsteroidMinigame)) << "it flies away first";
  game.Seconds(1.1);
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_TRUE(Tutorial().IsTutorialPass()) << "the last lesson";
}

TEST_F(AsteroidMinigame, NoDuringTheFlyInPassesAtOnce) {
  Start();
  TestMissionPopup* mission = OpenMission();
  mission->StartMission();
  game.Seconds(0.4);
  EXPECT_TRUE(game.Click(game.InPopup<TestMissionPopup>("No")));
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Hand().IsShown());
  game.Seconds(1.5);
  EXPECT_FALSE(Hand().IsShown() || Hand().IsMarkerShown()) << "the presses never start";
}

TEST_F(AsteroidMinigame, APlayerWhoStartedAMissionBeforePassesAtTheTry) {
  Start(true);
  EXPECT_TRUE(Passed(Type::AsteroidMinigame));
  EXPECT_FALSE(Tutorial().IsTutorialActive());
}

}  // namespace
