/*
 * Checks the worlds' income by adding creature records straight to a world's data, running the
 * game for a measured time and comparing the amber before and after. Data and controller are both
 * fetched from the event system by the world's type, and the boards are not needed, so most tests
 * leave the controllers' objects inactive. The tick has a phase of its own, so where a reading is
 * taken within a second decides how many ticks the following wait holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "support/GameDriver.h"

// The worlds' controllers in the running game: made by the registry at the main scene's start, paying amber
// every second and for each new level whether their world is open or not.
namespace {

using gametest::GameDriver;

// GoogleTest builds a new fixture for each test, so each one starts its own game, and amber or
// creatures are not carried over through the fixture.
class EventWorldControllerTest : public ::testing::Test {
 protected:
  EventWorldControllerTest() {
    engine::Log::set_echo(false);
    // A constructor cannot use ASSERT macros, which return from the function, so a failed start is
    // reported by EXPECT.
    EXPECT_TRUE(game.StartGame());
  }
  ~EventWorldControllerTest() override { engine::Log::set_echo(true); }

  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  static EventWorldController* Controller(TypeGameEvent type) {
    return GameEventSystem::GetGameEventControllerAs<EventWorldController>(type);
  }
  // Makes the record only; it earns once a test passes it to AddNewCreature. The position is of no
  // interest here, since no board shows it.
  static std::shared_ptr<WorldCreatureItem> Creature(int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0, 0, 0)});
  }

  GameDriver game;
};

TEST_F(EventWorldControllerTest, EveryWorldOfTheBuildStartsClosedUnderItsOwnName) {
  for (const auto& [type, name] : {std::pair{TypeGameEvent::WorldOfRaptors, "WorldOfRaptorsEventController"},
                                   std::pair{TypeGameEvent::BugsWorld, "BugsWorldEventController"},
                                   std::pair{TypeGameEvent::Ocean, "OceanEventController"},
                                   std::pair{TypeGameEvent::Avian, "AvianEventController"}}) {
    EventWorldController* controller = Controller(type);
    ASSERT_NE(controller, nullptr) << name;
    EXPECT_EQ(controller->game_object()->name(), name);
    EXPECT_FALSE(controller->game_object()->active_self());
    // The controller's own type must match the one it is found under.
    EXPECT_EQ(controller->typeGameEvent, type);
  }
  EXPECT_FALSE(GameEventSystem::AnyEventsControllerIsActive());
}

TEST_F(EventWorldControllerTest, AmberFlowsOnceASecondAndALongFramePaysOneTick) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  world.AddNewCreature(Creature(2));  // 7 a second
  game.Frames(70);
  const double before = world.Amber();
  // A single frame longer than two seconds: paying for each whole second would give 14 or more
  // instead of 7.
  game.Step(2.5f);
  EXPECT_EQ(world.Amber(), before + 7) << "one tick for a frame of 2.5 s";
  // The rest of the long frame is dropped and a full second begins. That is why 0.5 s brings
  // nothing, and 0.55 s more, 1.05 s in all, brings exactly one tick.
  EXPECT_FLOAT_EQ(Controller(TypeGameEvent::WorldOfRaptors)->GetTimeToNextTick(), 1.0f);
  game.Seconds(0.5);
  EXPECT_EQ(world.Amber(), before + 7);
  game.Seconds(0.55);
  EXPECT_EQ(world.Amber(), before + 14) << "the next one a second later";

  // The season over and the world left: the tick stops.
  Controller(TypeGameEvent::WorldOfRaptors)->EndEvent();
  // With the tick still running, three seconds would add 21.
  game.Seconds(3);
  EXPECT_EQ(world.Amber(), before + 14);
}

TEST_F(EventWorldControllerTest, ANewLevelPaysFifteenMinutesOfTheIncomeButTheTopLevelPaysNothing) {
  EventDataWrapper& world = World(TypeGameEvent::BugsWorld);
  for (int level : {5, 4, 1, 1}) world.AddNewCreature(Creature(level));  // 63 + 31 + 3 + 3 = 100 a second
  // The payment is reckoned from this rate: 15 x 60 seconds at 100 a second is 90000.
  ASSERT_EQ(world.GetAmberPerSecondValue(), 100);
  // Read after the four creatures are added, so whatever they counted towards the progress is left
  // out of the difference.
  const int progress = PlayerData::DataStatistic->GetData().CurrentGameEventProgress;
  double before = world.Amber();
  world.TryAddCreatureToCollection(6);
  EXPECT_EQ(world.Amber(), before + 90000);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().CurrentGameEventProgress, progress + 1);
  before = world.Amber();
  // Level 7 is the top level: neither the amber nor the progress moves.
  world.TryAddCreatureToCollection(7);
  EXPECT_EQ(world.Amber(), before);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().CurrentGameEventProgress, progress + 1);
}

TEST_F(EventWorldControllerTest, TheOceanAndAvianWorldsEarnFromTheStartWhetherTheirSeasonRunsOrNot) {
  // Ocean's season runs; Avian's starts in days, and its creatures earn all the same.
  EXPECT_TRUE(GameEventSystem::IsGameEventInProgress(TypeGameEvent::Ocean));
  EXPECT_FALSE(GameEventSystem::IsGameEventInProgress(TypeGameEvent::Avian));
  for (TypeGameEvent type : {TypeGameEvent::Ocean, TypeGameEvent::Avian}) {
    SCOPED_TRACE(TypeGameEventName(type));
    EventDataWrapper& world = World(type);
    world.AddNewCreature(Creature(2));  // 7 a second
    // Running on first settles where in the second the reading falls. A tick within the first 0.05
    // s after it would let the 1.05 s wait hold two ticks instead of one.
    game.Frames(70);
    double before = world.Amber();
    game.Seconds(1.05);
    EXPECT_EQ(world.Amber(), before + 7);
    // Read again, so that the tick just paid is not counted with the payment for the level, 7 x
    // 900 = 6300.
    before = world.Amber();
    world.TryAddCreatureToCollection(3);
    EXPECT_EQ(world.Amber(), before + 7 * 15 * 60);
  }
  EXPECT_EQ(World(TypeGameEvent::WorldOfRaptors).GetAmberPerSecondValue(), 0) << "each world its own creatures";
}

TEST_F(EventWorldControllerTest, AnOpenWorldTakesTheStoresAmberOffers) {
  EventWorldController* raptors = Controller(TypeGameEvent::WorldOfRaptors);
  // Activating the controller's object is enough for the world to count as open; no map or board
  // is involved.
  raptors->game_object()->set_active(true);
  EXPECT_TRUE(OpenEventWorlds::IsOpen(TypeGameEvent::WorldOfRaptors));
  EXPECT_FALSE(OpenEventWorlds::IsOpen(TypeGameEvent::BugsWorld));
  EXPECT_TRUE(GameEventSystem::AnyEventsControllerIsActive());
  const double before = World(TypeGameEvent::WorldOfRaptors).Amber();
  OpenEventWorlds::AddAmberToOpenWorlds(50000, false);
  EXPECT_EQ(World(TypeGameEvent::WorldOfRaptors).Amber(), before + 50000);
  EXPECT_TRUE(World(TypeGameEvent::WorldOfRaptors).GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  // The closed world keeps the 2000 it started with, so the offer went to the open one alone.
  EXPECT_EQ(World(TypeGameEvent::BugsWorld).Amber(), 2000);
  raptors->game_object()->set_active(false);
  EXPECT_FALSE(OpenEventWorlds::IsOpen(TypeGameEvent::WorldOfRaptors));
}

}  // namespace
