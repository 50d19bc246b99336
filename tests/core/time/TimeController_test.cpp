/*
 * Runs the timer service over a timers record with a clock set by hand. A frame step makes the
 * service walk the record's timers, complete those whose end has passed and raise
 * TimerStatusChangedEvent for them; the tests then read the moved start and end times back. Other
 * cases cover pausing, list changes made by listeners, lookup and removal of doubles, and the
 * placeholder that answers before Init().
 */
#include "core/time/TimeController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"

namespace {

// The service with a timers record and a clock set by hand: the player data
// is never marked ready, so the clock neither ticks nor asks the server.
class TimeControllerTest : public gametest::GameTest {
 protected:
  // Init() comes first: until then Instance() is the placeholder, which keeps no timers. The clock
  // then stands at 1000, from which the times in the tests are counted.
  TimeControllerTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(record);
    SetNow(1000);
  }
  // The wrapper is dropped here, before record, the member it was built over, is destroyed.
  ~TimeControllerTest() override { PlayerData::DataTimers.reset(); }

  static ITimeController& Time() { return TimeController::Instance(); }
  static void SetNow(double now) { Time().HardSetSyncTime(now); }
  std::shared_ptr<TimerObject> Add(TypeTimer kind, double start, double end) {
    auto timer = std::make_shared<TimerObject>();
    timer->Initialize(kind, start, end, {});
    Time().AddTimer(timer);
    return timer;
  }

  PlayerTimersData record;
};

// At 1000 the time left is 0 but the end is not yet past; at 1001 it is. Completion moves the end
// to the current clock and the start with it: 1001 - 100 = 901.
TEST_F(TimeControllerTest, ATimerCompletesOnlyOnceItsEndIsStrictlyPast) {
  auto timer = Add(TypeTimer::MissionTimer, 900, 1000);
  std::vector<TimerObject*> completed;
  Time().TimerStatusChangedEvent.add([&](TimerObject& t) { completed.push_back(&t); });
  int updates = 0;
  Time().OnUpdateEvent.add([&] { ++updates; });

  app.step();
  EXPECT_FALSE(timer->IsDone);
  EXPECT_EQ(Time().GetTimeLeft(*timer), 0);
  SetNow(1001);
  app.step();
  ASSERT_EQ(completed, std::vector<TimerObject*>{timer.get()});
  EXPECT_TRUE(timer->IsDone);
  EXPECT_EQ(timer->TimeEnd, 1001);
  EXPECT_EQ(timer->TimeStart, 901);  // the duration is kept
  app.step();
  EXPECT_EQ(completed.size(), 1u);  // done timers are skipped
  EXPECT_EQ(updates, 3);
}

// The timer is 60 s long but starts at 1002 while the clock reads 1000: its length is cut to 30 s
// and it finishes at once, with end 1000 and start 970.
TEST_F(TimeControllerTest, ATimerStartingAfterTheClockIsHalvedAndCompletesInTheSamePass) {
  auto timer = Add(TypeTimer::BoosterTimer, 1002, 1062);
  int completed = 0;
  Time().TimerStatusChangedEvent.add([&](TimerObject&) { ++completed; });
  app.step();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(timer->IsDone);
  EXPECT_EQ(timer->TimeEnd, 1000);
  EXPECT_EQ(timer->TimeStart, 1000 - 30);
}

// Paused at 1000 with 10 of its 20 s left. The clock running on to 1100 changes nothing, and
// resuming shifts both ends by the 100 s spent paused: 990 to 1090, 1010 to 1110.
TEST_F(TimeControllerTest, APausedTimerWaitsUntilResumedAndKeepsItsTimeLeft) {
  auto timer = Add(TypeTimer::MissionTimer, 990, 1010);
  timer->SetPause(true, 1000);
  SetNow(1100);
  app.step();
  EXPECT_FALSE(timer->IsDone);
  EXPECT_EQ(Time().GetTimeLeft(*timer), 10);
  EXPECT_FLOAT_EQ(timer->GetProgress(1100), 0.5f);

  timer->SetPause(false, 1100);
  EXPECT_EQ(timer->TimeEnd, 1110);
  EXPECT_EQ(timer->TimeStart, 1090);
  EXPECT_EQ(Time().GetTimeLeft(*timer), 10);
  app.step();
  EXPECT_FALSE(timer->IsDone);
  SetNow(1111);
  app.step();
  EXPECT_TRUE(timer->IsDone);
}

TEST_F(TimeControllerTest, ListenersMayAddAndRemoveTimersDuringThePass) {
  auto first = Add(TypeTimer::FreeChestSpawnTimer, 0, 10);
  auto second = Add(TypeTimer::FreeChestLockTimer, 0, 10);
  std::vector<TypeTimer> order;
  // The three timers end before 1000, so each is due at once and the recorded order shows which
  // index the pass visits. The local pointer first keeps the object alive, so t stays valid after
  // DestroyTimer().
  Time().TimerStatusChangedEvent.add([&](TimerObject& t) {
    order.push_back(t.TypeTimer);
    if (t.TypeTimer == TypeTimer::FreeChestSpawnTimer) {
      Time().DestroyTimer(first);  // the list shifts: the second timer now sits at index 0
      Add(TypeTimer::StrangeChest, 0, 5);
    }
  });
  app.step();
  // Index 1 after the removal is the added timer; the shifted one waits for the next frame.
  EXPECT_THAT(order, ::testing::ElementsAre(TypeTimer::FreeChestSpawnTimer, TypeTimer::StrangeChest));
  app.step();
  EXPECT_THAT(order, ::testing::ElementsAre(TypeTimer::FreeChestSpawnTimer, TypeTimer::StrangeChest,
                                            TypeTimer::FreeChestLockTimer));
  EXPECT_TRUE(second->IsDone);
}

TEST_F(TimeControllerTest, TimersByKindAndCreation) {
  auto a = Add(TypeTimer::OfferPurchase1000DiamondTimer, 0, 5000);
  auto b = Add(TypeTimer::OfferPurchase1000DiamondTimer, 0, 6000);
  EXPECT_EQ(Time().GetTimer(TypeTimer::OfferPurchase1000DiamondTimer), a);
  EXPECT_EQ(Time().GetTimer(TypeTimer::MegaTapTimer), nullptr);
  EXPECT_EQ(PlayerData::DataTimers->GetTimer(2), nullptr);

  auto created = Time().CreateTimer(TypeTimer::MegaTapTimer, 30, {7});
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->TimeStart, 1000);
  EXPECT_EQ(created->TimeEnd, 1030);
  EXPECT_EQ(created->TimerProperties, std::vector<int32_t>{7});
  EXPECT_EQ(Time().GetAllTimers().size(), 3u);
  EXPECT_EQ(record.Timers.back(), created);

  // One per kind: the first whose time left is within 0.1 s of the largest.
  auto c = Add(TypeTimer::OfferPurchase1000DiamondTimer, 0, 5999.95);
  // Here the first is not the largest, but close enough to it to stay.
  auto d = Add(TypeTimer::FreeDiamondTimer, 0, 2999.95);
  auto e = Add(TypeTimer::FreeDiamondTimer, 0, 3000);
  // Time left is 4000 for a, 5000 for b and 4999.95 for c, so b stays as the first within 0.1 s of
  // the largest. d has 1999.95 against 2000 for e and stays for being first.
  PlayerData::DataTimers->FixDoubleTimers();
  EXPECT_THAT(Time().GetAllTimers(), ::testing::ElementsAre(b, created, d));
  (void)c;
  (void)e;

  TimeController::Save();
  EXPECT_EQ(record.NewSaveTime, 1000);
}

TEST_F(TimeControllerTest, NothingRunsBeforeTheTimersWrapperExists) {
  PlayerData::DataTimers.reset();
  int updates = 0;
  Time().OnUpdateEvent.add([&] { ++updates; });
  app.step();
  EXPECT_EQ(updates, 0);
}

class TimeControllerPlaceholderTest : public gametest::GameTest {};

TEST_F(TimeControllerPlaceholderTest, AnswersUntilTheServiceExistsAndKeepsNoListeners) {
  // Taken before Init(), so it is the placeholder. It gives the largest double as time and time
  // left and null for timers, and a listener added to it is not passed on to the real service.
  ITimeController& dummy = TimeController::Instance();
  int heard = 0;
  dummy.OnUpdateEvent.add([&] { ++heard; });
  EXPECT_EQ(dummy.GetCurrentTime(), std::numeric_limits<double>::max());
  EXPECT_EQ(dummy.GetTimeLeft(TimerObject{}), std::numeric_limits<double>::max());
  EXPECT_EQ(dummy.GetCurrentInterpolatedTime(), 0);
  EXPECT_EQ(dummy.GetTimer(TypeTimer::MissionTimer), nullptr);
  EXPECT_EQ(dummy.CreateTimer(TypeTimer::MissionTimer, 10), nullptr);
  EXPECT_TRUE(dummy.GetAllTimers().empty());

  TimeController::Init();
  PlayerTimersData record;
  PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(record);
  EXPECT_NE(&TimeController::Instance(), &dummy);
  app.step();
  EXPECT_EQ(heard, 0);
  // record is a local here, so the global wrapper over it must go before the function ends.
  PlayerData::DataTimers.reset();
}

}  // namespace
