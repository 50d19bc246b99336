/*
 * Checks what GameEventSystem answers about the event worlds: which controllers run, which
 * leaderboard applies and which user properties are collected. The fixture registers a builder per
 * world under a template path and puts rows in GameEventDB that name those paths; Init then makes
 * and starts a controller for each available row. A plain lookup for a world with nothing running
 * falls back to a copy of its template that was never started. Destruction takes effect over app
 * steps, so tests run a few before looking again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "events/framework/AnalyticsManager.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"

namespace {

constexpr double Aug15 = 1565827200;

// A world controller that notes what the registry answered while it started.
class TestWorldController : public EventController {
  ENGINE_COMPONENT(TestWorldController, "TestWorldController")

 public:
  void StartEvent() override {
    ++started;
    // typeGameEvent was set by the template's builder, so it is already valid when StartEvent
    // runs.
    lookupDuringStart = GameEventSystem::GetGameEventController(typeGameEvent);
  }
  void EndEvent() override {}
  void Refresh() override {}

  int started = 0;
  // 1 is no real controller. It tells a StartEvent that never ran from a lookup that answered
  // null, and StartEvent has to replace it before anyone follows the pointer.
  EventController* lookupDuringStart = reinterpret_cast<EventController*>(1);
};

class GameEventSystemTest : public gametest::GameTest {
 protected:
  GameEventSystemTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    engine::Templates::register_template("test/RaptorsController", [](engine::GameObject& root) {
      root.add_component<TestWorldController>()->typeGameEvent = TypeGameEvent::WorldOfRaptors;
    });
    engine::Templates::register_template("test/BugsController", [](engine::GameObject& root) {
      root.add_component<TestWorldController>()->typeGameEvent = TypeGameEvent::BugsWorld;
    });
    GameEventDBItem raptors;
    raptors.Name = TypeGameEvent::WorldOfRaptors;
    raptors.isAvailable = true;
    raptors.gameEventControllerTemplate = "test/RaptorsController";
    GameEventDBItem bugs;
    bugs.Name = TypeGameEvent::BugsWorld;
    bugs.isAvailable = false;
    bugs.gameEventControllerTemplate = "test/BugsController";
    GameEventDB::Current().GameEvents = {raptors, bugs};
  }
  // Templates are registered through a static call and do not belong to the fixture, so they are
  // dropped by hand.
  ~GameEventSystemTest() override { engine::Templates::clear(); }

  PlayerTimersData timers;
};

TEST_F(GameEventSystemTest, InitStartsOneControllerPerAvailableWorldNamedWithoutClone) {
  EXPECT_FALSE(GameEventSystem::AnyEventsControllerIsActive());
  EXPECT_EQ(GameEventSystem::GetAvailableGameEvents(), std::vector<TypeGameEvent>{TypeGameEvent::WorldOfRaptors});
  EXPECT_FALSE(GameEventSystem::IsGameEventAvailable(TypeGameEvent::BugsWorld));
  // BugsWorld has a row that is off and Avian has no row at all; both count as unavailable.
  EXPECT_FALSE(GameEventSystem::IsGameEventAvailable(TypeGameEvent::Avian));
  GameEventSystem::Init();
  auto* controller = GameEventSystem::GetGameEventControllerAs<TestWorldController>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->started, 1);
  // Not yet registered while it starts: the lookup answers the row's template, a copy never started.
  auto* during = dynamic_cast<TestWorldController*>(controller->lookupDuringStart);
  ASSERT_NE(during, nullptr);
  EXPECT_NE(during, controller);
  EXPECT_EQ(during->started, 0);
  EXPECT_FALSE(during->game_object()->active_in_hierarchy());
  EXPECT_EQ(controller->game_object()->name(), "RaptorsController");
  EXPECT_EQ(controller->game_object()->transform().parent()->game_object()->name(), "GameEventSystem");
  // The unavailable world has no controller: its template stands in, the same copy at every lookup.
  auto* bugs = GameEventSystem::GetGameEventControllerAs<TestWorldController>(TypeGameEvent::BugsWorld);
  ASSERT_NE(bugs, nullptr);
  EXPECT_EQ(bugs->typeGameEvent, TypeGameEvent::BugsWorld);
  EXPECT_EQ(bugs->started, 0);
  EXPECT_EQ(GameEventSystem::GetGameEventController(TypeGameEvent::BugsWorld), bugs);
  // Unlike the plain lookup, this one does not fall back to a template, so null means that nothing
  // runs.
  EXPECT_EQ(GameEventSystem::GetRunningGameEventController(TypeGameEvent::BugsWorld), nullptr);
  EXPECT_EQ(GameEventSystem::GetRunningGameEventController(TypeGameEvent::WorldOfRaptors), controller);
  EXPECT_TRUE(GameEventSystem::AnyEventsControllerIsActive());
  // Being registered is not enough: a controller whose object is switched off does not count as
  // active.
  controller->game_object()->set_active(false);
  EXPECT_FALSE(GameEventSystem::AnyEventsControllerIsActive());
}

TEST_F(GameEventSystemTest, AReplacedControllersLateDestructionLeavesItsSuccessorRegistered) {
  GameEventSystem::Init();
  auto* first = GameEventSystem::GetGameEventControllerAs<TestWorldController>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(first, nullptr);
  // The handle turns false once the object is destroyed, which a raw pointer could not show.
  engine::Handle<engine::GameObject> firstObject = first->game_object()->handle();
  GameEventSystem::Init();
  auto* second = GameEventSystem::GetGameEventControllerAs<TestWorldController>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The first controller goes away only after its successor was registered under the same type;
  // its teardown must not remove the newer entry.
  for (int i = 0; i < 3; ++i) app.step(0.02f);
  EXPECT_FALSE(firstObject);
  EXPECT_EQ(GameEventSystem::GetGameEventController(TypeGameEvent::WorldOfRaptors), second);
  // The live controller's own destruction is forgotten.
  engine::Object::destroy(second->game_object());
  for (int i = 0; i < 3; ++i) app.step(0.02f);
  EXPECT_EQ(GameEventSystem::GetRunningGameEventController(TypeGameEvent::WorldOfRaptors), nullptr);
  auto* stand_in = GameEventSystem::GetGameEventControllerAs<TestWorldController>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(stand_in, nullptr);
  EXPECT_NE(stand_in, second);
  EXPECT_EQ(stand_in->started, 0);
}

TEST_F(GameEventSystemTest, WithNoSeasonToShowTheEventBoardIsEmptyAndNotKept) {
  GameEventSystem::LoadSaves();
  auto first = GameEventSystem::GetEventData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LeaderboardKey, "");
  // The first board is still held, so a newly made one cannot happen to sit at the same address.
  EXPECT_NE(GameEventSystem::GetEventData(), first);
  EXPECT_THAT(log.with("LEADERBOARDS:"), ::testing::IsEmpty());
}

TEST_F(GameEventSystemTest, TheEventBoardIsThePreviousSeasonsWhileTheActualOneIsToComeAndIsKept) {
  // One o'clock on 15 August: an hour after the old season ended and 23 hours before the new one
  // starts.
  TimeController::Instance().HardSetSyncTime(Aug15 + 3600);
  GameEventSystem::LoadSaves();
  auto manager = std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors);
  manager->OnLoaded({WWWLoaderResultStatus::Success, "old,1.8.2019,15.8.2019\nnew,16.8.2019,30.8.2019"});
  GameEventSystem::GetSeasonManagersController().AddSeasonManager(TypeGameEvent::WorldOfRaptors, manager, "");
  auto board = GameEventSystem::GetEventData();
  EXPECT_EQ(board->LeaderboardKey, "old");
  EXPECT_EQ(board->Season(), 1);
  EXPECT_EQ(GameEventSystem::GetEventData(), board);
  // The board was asked for twice but the score was posted once, since the second call returned
  // the kept board.
  EXPECT_THAT(log.with("LEADERBOARDS: score 0 posted to \"old\""), ::testing::SizeIs(1));
}

}  // namespace

namespace {

class FakeAnalytics : public IAnalytics {
 public:
  explicit FakeAnalytics(TypeGameEvent type) : type(type) {}
  TypeGameEvent GetTypeGameEvent() const override { return type; }
  void AddGameEventParamentrsToAnalytics(UserProperties& dic) override {
    dic[std::string(TypeGameEventName(type))] = 1;
  }
  TypeGameEvent type;
};

TEST_F(GameEventSystemTest, UserPropertiesComeFromTheRegisteredWorldsInTheOrderOfTheTypes) {
  // Of the build's own, only the Ocean world's analytics are registered.
  UserProperties own = UserProperties::object();
  GameEventSystem::AddGameEventParamentrsToAnalytics(own);
  // The properties present before the fakes join; the number changes whenever the registered
  // analytics gain or lose a property.
  EXPECT_EQ(own.size(), 22u);
  // Avian is registered before Ocean, yet Ocean's property is expected first: the order of the
  // types decides, not that of registration.
  AnalyticsManager::Instance().Register(std::make_unique<FakeAnalytics>(TypeGameEvent::Avian));
  AnalyticsManager::Instance().Register(std::make_unique<FakeAnalytics>(TypeGameEvent::Ocean));
  UserProperties dic = UserProperties::object();
  GameEventSystem::AddGameEventParamentrsToAnalytics(dic);
  // Ocean's two in the order they were registered, then Avian's.
  UserProperties expected = own;
  expected["Ocean"] = 1;
  expected["Avian"] = 1;
  EXPECT_EQ(dic.dump(), expected.dump());
}

TEST_F(GameEventSystemTest, TheAllEventsBoardOpensOnlySignedInOnASynchronisedClock) {
  GameEventSystem::LoadSaves();
  // No synchronised time is set here and no sign-in is arranged, so the request ends without a
  // leaderboard line in the log.
  GameEventSystem::OpenGlobalLeaderboard(true);
  EXPECT_THAT(log.with("LEADERBOARDS:"), ::testing::IsEmpty());
}

}  // namespace
