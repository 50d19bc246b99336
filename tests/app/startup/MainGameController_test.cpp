/*
 * Starts the whole game through GameDriver and checks the order its main scene comes up in, then
 * what losing focus, pausing and resuming do to the saves and the device's notices. The fixture
 * puts a fake notice manager in place after the start, so its counters begin at zero for each
 * test. Tests set up the player's state, pause the app, and read what the fake holds; resuming
 * empties it again, so a test that inspects notices must do so while the app is still paused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/MainGameController.h"
#include "app/startup/PauseNotifications.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/data/TimerObject.h"
#include "core/time/TimeController.h"
#include "economy/BoostersController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "screens/GuiController.h"
#include "services/notifications/LocalNotification.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The device's notices as a phone keeps them: by id, a new one replacing the old.
class FakeNotices : public INotificationManager {
 public:
  void SendNotification(const LocalNotice& notice) override {
    // Thrown before anything is stored or counted, so a failed notice leaves no trace here. The
    // default failOn of -1 matches none of the ids these tests expect.
    if (notice.Id == failOn) throw std::runtime_error("no room for notices");
    scheduled[notice.Id] = notice;
    // Counts calls, not entries: a notice that replaces another with the same id raises this while
    // the map keeps its size.
    ++sent;
  }
  void CancelNotification(int id) override {
    scheduled.erase(id);
    // Counted even when the id was not scheduled, which lets a test see how many ids a sweep
    // covers.
    ++cancels;
  }
  std::string LaunchKey() const override { return {}; }
  // The map is ordered by id, so the result is ascending whatever order the notices were sent in.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& [id, notice] : scheduled) ids.push_back(id);
    return ids;
  }
  std::map<int, LocalNotice> scheduled;
  int sent = 0, cancels = 0, failOn = -1;
};

TEST(MainGameControllerStart, BringsTheSceneUpInItsOrderAndTheGameIsActiveBeforeTheFirstFrame) {
  engine::Log::set_echo(false);
  GameDriver game;
  std::vector<std::string> steps;
  bool activeDuringSteps = false, boostersBeforeGui = false, quietBeforeGui = false, guiBeforeGame = false;
  // Subscribed before StartGame so that no step is missed. The flags are sampled inside the
  // callback because they describe the moment of a step, which can't be read back afterwards.
  MainGameController::StartStepEvent.add([&](const std::string& step) {
    steps.push_back(step);
    // Or-ed together, so a single step that finds the game already active is enough to fail the
    // check below.
    activeDuringSteps |= MainGameController::IsGameActive();
    if (step == "GuiController") {
      boostersBeforeGui = BoostersController::Instance() != nullptr;
      quietBeforeGui = engine::Log::minimum_level() == engine::LogLevel::Error;
    }
    if (step == "GameController") guiBeforeGame = GuiController::Instance() != nullptr;
  });
  ASSERT_TRUE(game.StartGame());
  // Matches the exact list: an added, dropped or moved step fails, so a change to the start
  // sequence must be made here as well.
  EXPECT_THAT(steps,
              ElementsAre("Boosters", "Logger", "MoneyObjectsPool", "MergeCloudObjectsPool", "GuiController",
                          "GameController", "TestOnMobileController", "SparkObjectPool", "TutorialController",
                          "OfferPurchasesController", "GameEventSystem", "ComicsController", "CreaturePackController"));
  EXPECT_TRUE(boostersBeforeGui);
  EXPECT_TRUE(quietBeforeGui);
  EXPECT_TRUE(guiBeforeGame);
  EXPECT_FALSE(activeDuringSteps);
  EXPECT_TRUE(MainGameController::IsGameActive());
  EXPECT_TRUE(TestOnMobileController::IsInited());
  EXPECT_NE(engine::GameObject::find("GameEventSystem"), nullptr);
  engine::Log::set_echo(true);
}

// The mend: the main scene quiets its log but keeps the errors, so the notices' failure line is seen.
TEST(MainGameControllerStart, TheQuietMainSceneStillLogsErrors) {
  // Created before the game starts, so it is listening when the scene lowers the log level.
  gametest::LogLines log;
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  engine::Log::info("an info line");
  engine::Log::warning("a warning line");
  engine::Log::error("an error line");
  // The filter picks out the three lines written above; only the error may be left.
  EXPECT_THAT(log.with(" line"), ElementsAre("an error line"));
}

class MainGameControllerTest : public ::testing::Test {
 protected:
  // The manager is replaced only after the start has succeeded, so nothing the start itself does
  // with notices reaches the counters.
  MainGameControllerTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    LocalNotification::SetManager(&notices);
    main = engine::GameObject::find("MainGameController")->get_component<MainGameController>();
  }
  ~MainGameControllerTest() override { engine::Log::set_echo(true); }

  PlanetItemWrapper& First() { return *PlayerData::DataPlanets->GetPlanetByIndex(0); }
  // Writes the level and the bought flag straight into the planet's data, with no purchase and no
  // coins spent.
  void Own(TypeImprovement type, int level = 0) {
    ImprovementDataItemWrapper* improvement =
        First().PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
    improvement->HardSetLevel(level);
    improvement->GetData().IsBoughtForUsing = true;
  }
  double Now() { return TimeController::Instance().GetCurrentTime(); }
  // Region 1's bubble refills `left` seconds from now.
  void BubbleIn(double left) {
    PlanetCapsuleRegionData& slot = First().PlanetCapsuleData->GetCapsulesRegionData(1);
    // Solves last activation + charge time = now + left. With 100 s left, the last activation is
    // put at the charge time less 100 s ago. Slot 1 goes with the CapsuleRegion2 improvement,
    // which a test must also own for a notice to come.
    slot.LastActivationTime = Now() + left - slot.ChargeTime;
  }
  // A full round trip: the resume cancels what the pause scheduled, so only the counters show what
  // happened.
  void Pause() {
    game.App().set_paused(true);
    game.App().set_paused(false);
  }
  // Leaves the app paused, so the scheduled notices can still be read.
  void PauseOnly() { game.App().set_paused(true); }

  GameDriver game;
  FakeNotices notices;
  MainGameController* main = nullptr;
};

TEST_F(MainGameControllerTest, LosingFocusAndPausingSaveOnceTheGameIsActive) {
  const uint32_t before = PlayerData::GetCountSaves();
  game.App().set_focus(false);
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 1);
  game.App().set_focus(true);
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 1) << "gaining focus saves nothing";
  // A window minimised without losing its focus first: the absence counts from this save.
  game.App().set_paused(true);
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 2);
  game.App().set_paused(false);
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 2) << "resuming saves nothing";

  MainGameController::StopGame();
  // Focus was regained and the pause lifted above, so this and the next call are real changes of
  // state, and the unchanged count comes from StopGame alone.
  game.App().set_focus(false);
  game.App().set_paused(true);
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 2) << "not while the game is not active";
}

TEST_F(MainGameControllerTest, PausingSchedulesTheNoticesAndResumingCancelsThem) {
  Own(TypeImprovement::AutoCollectCoins, 2);
  PauseOnly();
  ASSERT_THAT(notices.Ids(), ElementsAre(0));
  const LocalNotice& box = notices.scheduled.at(0);
  EXPECT_EQ(box.DelayMs, 3 * 3600 * 1000) << "the money box of level 2 is full after three hours";
  EXPECT_EQ(box.Key, "Moneybox");
  EXPECT_EQ(box.SmallIcon, static_cast<int>(LocalNotification::AndroidSmallIcon::Crystal));
  EXPECT_EQ(box.Title, "The money box is full!");
  EXPECT_TRUE(box.Sound);
  EXPECT_FALSE(box.Vibrate);
  game.App().set_paused(false);
  EXPECT_THAT(notices.Ids(), IsEmpty());
  // Each pass cancels the whole range, 32 + 32 = 64. The box's notice survived the pause, so the
  // pause cancels first and schedules afterwards.
  EXPECT_EQ(notices.cancels, 32 * 2) << "all 32 ids, at the pause and at the resume";
}

// The table of notices: what is far enough away is scheduled, what is not stays off.
TEST_F(MainGameControllerTest, NoticesAreScheduledOnlyWhenFarEnoughAway) {
  struct Case {
    const char* name;
    double missionLeft;  // < 0: no mission
    double bubbleLeft;   // of region 2's bubble; < 0: no bubble improvement
    std::vector<int> ids;
  };
  // Both limits are exclusive: a mission needs more than 60 s left and a bubble more than 10 s,
  // hence the pairs 61/60 and 11/10.
  const Case cases[] = {
      {"nothing pending", -1, -1, {}}, {"mission with 61 s left", 61, -1, {1}}, {"mission with 60 s left", 60, -1, {}},
      {"bubble in 11 s", -1, 11, {2}}, {"bubble in 10 s", -1, 10, {}},          {"both", 600, 600, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ITimeController& time = TimeController::Instance();
    // All rows share one game, so the mission of the previous row has to go before this row sets
    // its own.
    if (auto mission = time.GetTimer(TypeTimer::MissionTimer)) time.DestroyTimer(mission);
    if (c.missionLeft >= 0) {
      auto mission = std::make_shared<TimerObject>();
      mission->Initialize(TypeTimer::MissionTimer, Now(), Now() + c.missionLeft, {});
      time.AddTimer(mission);
    }
    ImprovementDataItemWrapper* bubble =
        First().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CapsuleRegion2);
    // Set in both directions, because a bubble bought in an earlier row would otherwise still be
    // owned.
    bubble->GetData().IsBoughtForUsing = c.bubbleLeft >= 0;
    if (c.bubbleLeft >= 0) BubbleIn(c.bubbleLeft);
    notices.scheduled.clear();
    Pause();
    // Drops whatever the first round trip left, so the ids compared below come from the second
    // pause alone.
    notices.scheduled.clear();
    PauseOnly();
    EXPECT_EQ(notices.Ids(), c.ids);
    if (c.missionLeft > 60) {
      EXPECT_EQ(notices.scheduled.at(1).DelayMs, static_cast<int64_t>(c.missionLeft) * 1000);
    }
    // Without resuming, the next row would begin already paused and its first pause would change
    // nothing.
    game.App().set_paused(false);
  }
}

TEST_F(MainGameControllerTest, TheLastThreeAmberBoxesShareOneIdAndTheLaterWorldRemains) {
  // Starts from the default sources and replaces three, so the remaining ones keep their normal
  // behaviour.
  PauseNotifications::Sources sources = PauseNotifications::DefaultSources();
  sources.IsEventInProgress = [](int world) { return world != 2; };
  sources.HasUnrewardedSeason = [](int) { return true; };
  // A different time for each world makes the surviving notice traceable: 1003 s can only be world
  // 3.
  sources.AmberBoxSecondsLeft = [](int world) { return 1000.0 + world; };
  PauseNotifications::SetSources(sources);
  PauseOnly();
  EXPECT_THAT(notices.Ids(), ElementsAre(5, 6));
  EXPECT_EQ(notices.scheduled.at(6).DelayMs, 1003 * 1000) << "Avian's notice replaced BugsWorld's";
  // Three sent but two ids left: world 2 has no event, and two of the other worlds write to id 6,
  // the later one last.
  EXPECT_EQ(notices.sent, 3);
}

TEST_F(MainGameControllerTest, DuringATutorialPausingSchedulesAndCancelsNothing) {
  // The box alone would bring a notice, as the failure test below relies on, so the silence here
  // is the tutorial's doing.
  Own(TypeImprovement::AutoCollectCoins);
  TutorialState::SetTutorialActiveQuery([] { return true; });
  Pause();
  EXPECT_EQ(notices.sent, 0);
  EXPECT_EQ(notices.cancels, 0);
}

TEST_F(MainGameControllerTest, AFailureStopsTheRestWithItsLogLine) {
  gametest::LogLines log;
  Own(TypeImprovement::AutoCollectCoins);
  Own(TypeImprovement::CapsuleRegion2);
  // 100 s is well over the bubble's 10 s limit, so its notice is missing only because the box's,
  // id 0, threw first.
  BubbleIn(100);
  notices.failOn = 0;
  PauseOnly();
  EXPECT_THAT(notices.Ids(), IsEmpty()) << "the bubble's notice after the failed one is not scheduled";
  // The exception is caught inside the pause and its text appended to this prefix, which is
  // matched letter for letter; the logged text and this one must change together.
  EXPECT_THAT(log.with("Error while sendign notification: "),
              ElementsAre("Error while sendign notification: no room for notices"));
}

}  // namespace
