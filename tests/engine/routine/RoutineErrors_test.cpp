/*
 * Checks that an exception leaving a routine, or a predicate it waits on, ends that routine and is
 * logged once at Exception level without reaching the caller. Each test starts coroutines on the
 * shared scheduler, steps it with frame(), and then reads handles, traces and the fixture's
 * exceptions list. Routines that wait for the failed one go on as if it had ended normally.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineTestSupport.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;
using routine_test::RoutineTest;
using routine_test::Tracked;

namespace {

using RoutineErrors = RoutineTest;
using Trace = std::vector<std::string>;

TEST_F(RoutineErrors, ThrowEndsOnlyThatRoutine) {
  Trace trace;
  // The Tracked argument is stored in the coroutine frame, so a count of 0 later proves that the
  // throw also freed the frame.
  auto thrower = [&](Tracked) -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom in routine");
  };
  auto steady = [&]() -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame{};
      trace.push_back("steady");
    }
  };
  RoutineHandle t = sched().start(1, thrower(Tracked{}));
  sched().start(1, steady());
  frame();
  EXPECT_FALSE(t.is_running());
  EXPECT_EQ(Tracked::alive, 0);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].find("boom in routine"), std::string::npos);
  frame();
  EXPECT_EQ(trace, (Trace{"steady", "steady"}));
}

TEST_F(RoutineErrors, ThrowBeforeTheFirstWaitStaysInsideStart) {
  auto body = []() -> Routine {
    throw std::logic_error("early");
    // Never reached, but it is what makes the lambda a coroutine. Without it body() would throw at
    // the call itself, before start() could catch anything.
    co_return;
  };
  RoutineHandle h;
  EXPECT_NO_THROW(h = sched().start(1, body()));
  EXPECT_FALSE(h.is_running());
  EXPECT_EQ(exceptions.size(), 1u);
}

TEST_F(RoutineErrors, NonStandardThrowIsLoggedToo) {
  auto body = []() -> Routine {
    co_await NextFrame{};
    // An int does not derive from std::exception and has no what() text, so only the number of log
    // entries is checked.
    throw 42;
  };
  sched().start(1, body());
  frame();
  EXPECT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineErrors, ParentGoesOnWhenItsChildThrows) {
  Trace trace;
  auto child = [&](bool wait_first) -> Routine {
    // With false the child throws inside start(), before the parent ever suspends; with true it
    // throws in a later pass, while the parent is suspended on it.
    if (wait_first) co_await NextFrame{};
    throw std::runtime_error("child failed");
  };
  auto parent = [&](bool wait_first) -> Routine {
    co_await child(wait_first);
    trace.push_back(wait_first ? "after late throw" : "after early throw");
  };
  sched().start(1, parent(false));
  EXPECT_EQ(trace, (Trace{"after early throw"}));
  sched().start(1, parent(true));
  frame();
  EXPECT_EQ(trace, (Trace{"after early throw", "after late throw"}));
  EXPECT_EQ(exceptions.size(), 2u);
}

TEST_F(RoutineErrors, ThrowingPredicateEndsItsRoutineAndWakesItsWaiters) {
  bool armed = false;
  bool waiter_done = false;
  auto body = [&]() -> Routine {
    co_await WaitUntil{[&]() -> bool {
      if (armed) throw std::runtime_error("bad predicate");
      return false;
    }};
  };
  auto waiter = [&](RoutineHandle h) -> Routine {
    co_await h;
    waiter_done = true;
  };
  RoutineHandle h = sched().start(1, body());
  sched().start(1, waiter(h));
  // The predicate is polled here and still returns false, so the throw comes from a later poll and
  // not from the check at the co_await.
  frame();
  armed = true;
  frame();
  EXPECT_FALSE(h.is_running());
  EXPECT_TRUE(waiter_done);
  EXPECT_EQ(exceptions.size(), 1u);
}

TEST_F(RoutineErrors, ThrowingPredicateAtTheFirstCheckEndsTheRoutine) {
  bool after = false;
  auto body = [&]() -> Routine {
    // The predicate is checked as soon as it is awaited, so this throws while start() is still
    // running.
    co_await WaitWhile{[]() -> bool { throw std::runtime_error("at once"); }};
    after = true;
  };
  RoutineHandle h = sched().start(1, body());
  EXPECT_FALSE(after);
  EXPECT_FALSE(h.is_running());
  EXPECT_EQ(exceptions.size(), 1u);
}

TEST_F(RoutineErrors, WaitingForItselfIsRefused) {
  RoutineHandle self;
  bool after = false;
  auto body = [&]() -> Routine {
    // self is assigned only when start() returns. Without this wait the body would await an empty
    // handle, which does not suspend.
    co_await NextFrame{};
    co_await self;
    after = true;
  };
  self = sched().start(1, body());
  frame();
  EXPECT_FALSE(after);
  EXPECT_FALSE(self.is_running());
  // The refusal is logged as an exception and ends the routine, which otherwise would wait for its
  // own end forever.
  EXPECT_EQ(exceptions.size(), 1u);
}

}  // namespace
