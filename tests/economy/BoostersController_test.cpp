/*
 * Runs timed boosters through their whole life with a clock that is set by hand. A test puts plain
 * timers into the fixture's saved list, then constructs a BoostersController, which takes over
 * what it finds there, and then moves the clock and runs its update to see what ends. Timers have
 * to be added before the controller, and the controller made before the widget, since the first
 * checks look at what each found at creation. The same list also serves the strange chest's timer.
 * The clock starts at 1000 and saved timers start at 500.
 */
#include "economy/BoostersController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/BlockSessionTimer.h"
#include "economy/BoosterIndicator.h"
#include "economy/StrangeChestController.h"
#include "engine/core/GameObject.h"

namespace {

class BoostersControllerTest : public gametest::GameTest {
 protected:
  // The wrapper works on the fixture's own timer list, so a test can read timers.Timers directly
  // to see what was done to the save.
  BoostersControllerTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    TimeController::Instance().HardSetSyncTime(1000);
  }
  // Adds a plain TimerObject, not a typed one, so turning it into a BoosterTimer is left to the
  // code under test. The start is fixed at 500: a timer ending at 4600 has a full time of 4100.
  static std::shared_ptr<TimerObject> Add(TypeTimer kind, double end, std::vector<int32_t> properties = {}) {
    auto timer = std::make_shared<TimerObject>();
    timer->Initialize(kind, 500, end, std::move(properties));
    TimeController::Instance().AddTimer(timer);
    return timer;
  }
  // The clock's pass over the saved timers at that time.
  static void ClockAt(double now) {
    TimeController::Instance().HardSetSyncTime(now);
    // The pass is run by hand, so timers end at the exact moment a test picks and not on some
    // later frame.
    static_cast<TimeController&>(TimeController::Instance()).update();
  }
  static BoosterIndicator* MakeIndicator() {
    return engine::GameObject::create("BoosterIndicator")->add_component<BoosterIndicator>();
  }
  PlayerTimersData timers;
};

// Each case saves one unrelated timer ahead of its boosters. That timer must still be at index 0
// afterwards, which shows that the takeover skips other kinds and keeps the list order.
TEST_F(BoostersControllerTest, TheStartTakesOverTheSavedBoostersByKind) {
  struct Case {
    const char* what;
    std::vector<double> ends;  // booster timers of kind Money2xTimer, in list order
    // Given to each booster timer of the case; a first value of 0 makes it Money2xTimer, and an
    // empty list names no booster at all.
    std::vector<int32_t> properties;
    bool active;
    bool dead;
    // Booster timers left in the list, without the unrelated one.
    std::size_t savedAfter;
    // Whether the entries left in the save have been replaced by BoosterTimer objects.
    bool typedInSave;
  };
  // At clock 1000 an end of 900 has passed, so that timer leaves the save and becomes the dead
  // booster. Ends of 2000 and 3000 both stay saved although just one of them is the active
  // booster.
  const Case cases[] = {
      {"ended while away", {900}, {0}, false, true, 0, false},
      {"running", {2000}, {0}, true, false, 1, true},
      {"two of one kind: the later wins", {2000, 3000}, {0}, true, false, 2, true},
      {"no properties: no booster, left in the save", {2000}, {}, false, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    timers.Timers.clear();
    auto other = Add(TypeTimer::DoubleCoinsTimer, 2000);
    for (double end : c.ends) Add(TypeTimer::BoosterTimer, end, c.properties);
    // The log still holds the errors of earlier cases, so only the difference from this count is
    // judged.
    const std::size_t errorsBefore = log.with("Source timer is not a booster timer: BoosterTimer 0").size();
    // Lives for one case; its destruction clears Instance, as checked after the loop.
    BoostersController boosters;
    EXPECT_EQ(BoostersController::Instance(), &boosters);
    EXPECT_EQ(boosters.IsBoosterActive(TypeBooster::Money2xTimer), c.active);
    EXPECT_EQ(boosters.GetDeadBooster(TypeBooster::Money2xTimer) != nullptr, c.dead);
    ASSERT_EQ(timers.Timers.size(), c.savedAfter + 1);
    EXPECT_EQ(timers.Timers[0], other) << "other kinds are left alone";
    for (std::size_t i = 1; i < timers.Timers.size(); ++i) {
      const auto& saved = timers.Timers[i];
      EXPECT_EQ(dynamic_cast<BoosterTimer*>(saved.get()) != nullptr, c.typedInSave);
      EXPECT_EQ(saved->TimeStart, 500) << "same start and end as saved";
      // Slot 0 holds the unrelated timer, so saved entry i belongs to the case's end i - 1.
      EXPECT_EQ(saved->TimeEnd, c.ends[i - 1]);
    }
    if (c.active) {
      // The active booster is the very object in the save, not a copy. With ends 2000 and 3000 it
      // is the last entry, the one ending at 3000.
      EXPECT_EQ(boosters.GetActiveBooster(TypeBooster::Money2xTimer), timers.Timers.back());
    }
    const bool refused = c.properties.empty();
    EXPECT_EQ(log.with("Source timer is not a booster timer: BoosterTimer 0").size() - errorsBefore, refused ? 1u : 0u);

    BoosterIndicator* widget = MakeIndicator();
    EXPECT_EQ(widget->game_object()->active_self(), c.active) << "the widget shows only a running booster";
    int finished = 0;
    BoostersController::OnBoosterFinished.add([&](TypeBooster) { ++finished; });
    // Two passes: the clock's pass moves on past a timer a listener removed.
    ClockAt(5000);
    ClockAt(5000);
    // At 5000 both 2000 and 3000 have passed, yet the kind ends with one event, not one per timer.
    EXPECT_EQ(finished, c.active ? 1 : 0) << "no event for a booster found ended, nor for a refused one";
    EXPECT_FALSE(boosters.IsBoosterActive(TypeBooster::Money2xTimer));
    EXPECT_FALSE(widget->game_object()->active_self());
    if (refused) {
      // The two are the unrelated timer and the refused one, both still listed after their end of
      // 2000.
      EXPECT_EQ(timers.Timers.size(), 2u) << "the refused timer is never ended as a booster";
    }
    // The event is static and the listener refers to this round's counter, so it must be gone
    // before the counter is.
    BoostersController::OnBoosterFinished.clear();
    engine::Object::destroy_immediate(widget->game_object());
    // Puts 2000 and 3000 back in the future for the next case.
    TimeController::Instance().HardSetSyncTime(1000);
  }
  EXPECT_EQ(BoostersController::Instance(), nullptr);
}

TEST_F(BoostersControllerTest, TheClockEndsARunningBoosterOnceAndTheWidgetHides) {
  Add(TypeTimer::BoosterTimer, 4600, {0});
  BoostersController boosters;
  BoosterIndicator* widget = MakeIndicator();
  ASSERT_TRUE(widget->game_object()->active_self());
  std::vector<TypeBooster> finished;
  BoostersController::OnBoosterFinished.add([&](TypeBooster type) { finished.push_back(type); });
  ClockAt(4000);
  EXPECT_TRUE(boosters.IsBoosterActive(TypeBooster::Money2xTimer));
  ClockAt(4601);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], TypeBooster::Money2xTimer);
  EXPECT_TRUE(timers.Timers.empty()) << "destroyed in the saved timers";
  auto dead = boosters.GetDeadBooster(TypeBooster::Money2xTimer);
  ASSERT_NE(dead, nullptr);
  EXPECT_TRUE(dead->IsDone);
  // 4600 - 500 = 4100. The pass came at 4601, so the duration is taken from the saved start and
  // end, not from the moment of stopping.
  EXPECT_EQ(dead->GetFullTime(), 4100) << "stopped with its duration kept";
  EXPECT_FALSE(widget->game_object()->active_self());
  ClockAt(9000);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(BoostersControllerTest, AnEarlierBoosterOfAKindEndsQuietlyWhileTheLaterRunsOn) {
  Add(TypeTimer::BoosterTimer, 2000, {0});
  Add(TypeTimer::BoosterTimer, 3000, {0});
  BoostersController boosters;
  int finished = 0;
  BoostersController::OnBoosterFinished.add([&](TypeBooster) { ++finished; });
  // The first booster ended at 2000 while the second has 500 left, so the kind as a whole is still
  // active and no event is due. The event comes at 3500, when the last one has ended.
  ClockAt(2500);
  EXPECT_TRUE(boosters.IsBoosterActive(TypeBooster::Money2xTimer));
  EXPECT_EQ(finished, 0);
  ASSERT_EQ(timers.Timers.size(), 1u);
  EXPECT_EQ(timers.Timers[0]->TimeEnd, 3000);
  ClockAt(3500);
  EXPECT_FALSE(boosters.IsBoosterActive(TypeBooster::Money2xTimer));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(timers.Timers.empty());
}

TEST_F(BoostersControllerTest, TheWidgetShowsMinutesInTheLastHourAndRefreshesEvery61stFrame) {
  // The divider blinks: compare the digits.
  auto digits = [](std::string text) {
    std::erase_if(text, [](char ch) { return ch < '0' || ch > '9'; });
    return text;
  };
  // Exactly one hour still reads as minutes and seconds. One second more switches to hours and
  // minutes, and the seconds are dropped: 3601 gives 01 and 00, and 7 h 5 min 9 s gives 07 and 05.
  EXPECT_EQ(digits(BoosterIndicator::TimeText(3600)), "6000") << "60 minutes, 0 seconds";
  EXPECT_EQ(digits(BoosterIndicator::TimeText(3601)), "0100") << "1 hour, 0 minutes";
  EXPECT_EQ(digits(BoosterIndicator::TimeText(59)), "0059");
  EXPECT_EQ(digits(BoosterIndicator::TimeText(7 * 3600 + 5 * 60 + 9)), "0705");

  Add(TypeTimer::BoosterTimer, 1000 + 3601, {0});
  BoostersController boosters;
  BoosterIndicator* widget = MakeIndicator();
  widget->timerText = engine::Handle<engine::Text>(widget->game_object()->add_component<engine::Text>());
  widget->late_update();
  EXPECT_EQ(digits(widget->timerText->text), "0100") << "set on the first frame";
  // Now 4601 - 1002 = 3599 seconds are left, which would read 5959. The old 0100 staying on screen
  // therefore proves that no refresh took place.
  TimeController::Instance().HardSetSyncTime(1002);
  for (int frame = 2; frame <= 61; ++frame) widget->late_update();
  EXPECT_EQ(digits(widget->timerText->text), "0100") << "frames 2 to 61 keep it";
  widget->late_update();
  EXPECT_EQ(digits(widget->timerText->text), "5959") << "frame 62 sets it again";
}

TEST_F(BoostersControllerTest, TypedTimersRebuildOnlyFromTheirOwnKindWithTheirValue) {
  TimerObject booster;
  booster.Initialize(TypeTimer::BoosterTimer, 10, 20, {0});
  auto typed = BoosterTimer::FromSaved(booster);
  EXPECT_EQ(typed->BoosterType, TypeBooster::Money2xTimer);
  EXPECT_EQ(typed->TimeStart, 10);
  EXPECT_EQ(typed->TimeEnd, 20);
  TimerObject session;
  session.Initialize(TypeTimer::BlockSessionTimer, 10, 20, {3, 7});
  // The first property is the planet index; a second one does not stop the timer from being built.
  EXPECT_EQ(BlockSessionTimer::FromSaved(session)->PlanetIndex, 3);

  // The refusal's message, empty when it builds.
  auto refusal = [](auto build, TypeTimer kind, std::vector<int32_t> properties) -> std::string {
    TimerObject source;
    source.Initialize(kind, 0, 1, std::move(properties));
    // Just std::invalid_argument is turned into a message, so an exception of another type would
    // fail the test. The message ends with the kind's name and the number of properties: a
    // MissionTimer with {1, 2} gives "MissionTimer 2".
    try {
      build(source);
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "";
  };
  auto asBooster = [](const TimerObject& t) { BoosterTimer::FromSaved(t); };
  auto asSession = [](const TimerObject& t) { BlockSessionTimer::FromSaved(t); };
  EXPECT_EQ(refusal(asBooster, TypeTimer::BoosterTimer, {}), "Source timer is not a booster timer: BoosterTimer 0");
  EXPECT_EQ(refusal(asBooster, TypeTimer::MissionTimer, {1, 2}), "Source timer is not a booster timer: MissionTimer 2");
  EXPECT_EQ(refusal(asSession, TypeTimer::BlockSessionTimer, {}),
            "Source timer is not a BlockSession timer: BlockSessionTimer 0");
  EXPECT_EQ(refusal(asSession, TypeTimer::BoosterTimer, {0}),
            "Source timer is not a BlockSession timer: BoosterTimer 1");
  EXPECT_EQ(refusal(asSession, TypeTimer::BlockSessionTimer, {2}), "");
}

TEST_F(BoostersControllerTest, TheStrangeChestCountsUntilItsTimerIsDoneThenDropsIt) {
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins()) << "nothing loaded";
  auto chest = Add(TypeTimer::StrangeChest, 4600);
  StrangeChestController::LoadTimer();
  EXPECT_TRUE(StrangeChestController::IsActiveX2Coins());
  // 4600 - 1000 = 3600.
  EXPECT_EQ(StrangeChestController::GetTimeX2CoinsLeft(), 3600);
  // The flag is set without moving the clock or running its pass. The next query alone has to
  // notice it, answer false and take the timer out of the save; a further query with the timer
  // gone answers false too.
  chest->IsDone = true;
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins());
  EXPECT_TRUE(timers.Timers.empty());
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins());
}

}  // namespace
