/*
 * Checks the basic life of a routine: start() runs it to its first wait, passes resume it in start
 * order, and its coroutine frame is freed when it ends, is stopped, or loses its Routine or
 * scheduler. Handles only name a routine and do not keep it running. Frame lifetime is measured
 * with a Tracked argument, whose live count rises and falls with the frame that stores it.
 */
#include "engine/core/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoutineTestSupport.h"

using namespace engine;
using routine_test::RoutineTest;
using routine_test::Tracked;

namespace {

using RoutineBasics = RoutineTest;

TEST_F(RoutineBasics, StartRunsTheBodyUpToItsFirstWait) {
  std::vector<std::string> trace;
  auto body = [&]() -> Routine {
    trace.push_back("a");
    co_await NextFrame{};
    trace.push_back("b");
  };
  RoutineHandle h = sched().start(7, body());
  trace.push_back("after start");
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "after start"}));
  EXPECT_TRUE(h);
  EXPECT_TRUE(h.is_running());
  EXPECT_EQ(sched().running_count(), 1u);
  EXPECT_EQ(sched().running_count(7), 1u);

  frame();
  EXPECT_EQ(trace.back(), "b");
  EXPECT_FALSE(h.is_running());
  EXPECT_TRUE(h) << "a handle still names its ended routine";
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineBasics, BodyWithoutWaitsEndsInsideStart) {
  int runs = 0;
  auto body = [&]() -> Routine {
    ++runs;
    co_return;
  };
  RoutineHandle h = sched().start(1, body());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(h.is_running());
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineBasics, EmptyRoutineAndEmptyHandle) {
  Routine empty;
  // An empty Routine has nothing to run, so start() answers with an empty handle and not with one
  // that names an ended routine.
  RoutineHandle h = sched().start(1, std::move(empty));
  EXPECT_FALSE(h);
  EXPECT_FALSE(h.is_running());
  sched().stop(h);  // harmless
  EXPECT_FALSE(RoutineHandle{}.is_running());
}

TEST_F(RoutineBasics, ResumesInStartOrderEveryPass) {
  std::vector<int> order;
  auto body = [&](int tag) -> Routine {
    for (;;) {
      co_await NextFrame{};
      order.push_back(tag);
    }
  };
  // The tag is also the owner number. Starting 3 before 1 and 2 makes an ordering by owner, which
  // would give 1, 2, 3, fail the test.
  for (int tag : {3, 1, 2}) sched().start(static_cast<std::uint64_t>(tag), body(tag));
  frame();
  frame();
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 3, 1, 2}));
}

TEST_F(RoutineBasics, NeverStartedRoutineFreesItsFrame) {
  auto body = [](Tracked) -> Routine { co_return; };
  {
    // Calling the lambda creates the frame and stores the argument, but the body has not begun to
    // run.
    Routine r = body(Tracked{});
    EXPECT_EQ(Tracked::alive, 1) << "the argument lives in the frame";
    // The move hands the frame over. r has to end up empty, or both objects would destroy the same
    // frame at the end of the scope.
    Routine moved = std::move(r);
    EXPECT_FALSE(r);
    EXPECT_TRUE(moved);
  }
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RoutineBasics, FramesGoWhenFinishedStoppedOrCleared) {
  auto body = [](Tracked) -> Routine { co_await WaitUntil{[] { return false; }}; };
  auto quick = [](Tracked) -> Routine { co_await NextFrame{}; };
  sched().start(1, quick(Tracked{}));
  RoutineHandle a = sched().start(1, body(Tracked{}));
  sched().start(2, body(Tracked{}));
  sched().start(3, body(Tracked{}));
  // Four routines hold one argument each. The next frame ends quick, and every later step is meant
  // to free exactly one more.
  EXPECT_EQ(Tracked::alive, 4);
  frame();
  EXPECT_EQ(Tracked::alive, 3) << "finished";
  sched().stop(a);
  EXPECT_EQ(Tracked::alive, 2) << "stopped";
  sched().stop_all(2);
  EXPECT_EQ(Tracked::alive, 1) << "stopped by owner";
  sched().clear();
  EXPECT_EQ(Tracked::alive, 0) << "cleared";
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineBasics, SchedulerDestructionFreesFrames) {
  auto body = [](Tracked) -> Routine { co_await WaitForEndOfFrame{}; };
  {
    // A local scheduler is used because its destructor must run at the closing brace; the shared
    // instance lives on.
    RoutineScheduler local;
    local.start(1, body(Tracked{}));
    local.start(1, body(Tracked{}));
    EXPECT_EQ(Tracked::alive, 2);
  }
  EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
