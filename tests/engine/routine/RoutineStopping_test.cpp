/*
 * Checks stopping by handle, by owner and by clear(), both between passes and from inside running
 * code. A suspended routine is freed at once, while one that is executing keeps its frame until it
 * reaches its next await and goes no further. Passes must therefore cope with routines that
 * vanish, start new ones or run another pass in the middle. Tracked counts and OnDestroy show when
 * frames really go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineTestSupport.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;
using routine_test::RoutineTest;
using routine_test::Tracked;

namespace {

using RoutineStopping = RoutineTest;
using Trace = std::vector<std::string>;

// Runs `on_destroy` when its frame goes.
struct OnDestroy {
  // Do not copy an object that holds a callback: the copy's destructor would run it a second time.
  std::function<void()> fn;
  ~OnDestroy() {
    // Calling an empty std::function throws, and a throw out of a destructor would end the
    // program.
    if (fn) fn();
  }
};

TEST_F(RoutineStopping, StopEndsAtOnceAndNeverResumes) {
  int resumes = 0;
  auto body = [&](Tracked) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++resumes;
    }
  };
  RoutineHandle h = sched().start(1, body(Tracked{}));
  frame();
  sched().stop(h);
  EXPECT_FALSE(h.is_running());
  // The routine was suspended between passes, so its frame is already gone here, without waiting
  // for another frame.
  EXPECT_EQ(Tracked::alive, 0);
  frame();
  frame();
  EXPECT_EQ(resumes, 1);
  sched().stop(h);  // again: harmless
}

TEST_F(RoutineStopping, StopAllTakesOnlyThatOwner) {
  Trace trace;
  auto body = [&](std::string name) -> Routine {
    for (;;) {
      co_await NextFrame{};
      trace.push_back(name);
    }
  };
  sched().start(1, body("a1"));
  sched().start(2, body("b"));
  sched().start(1, body("a2"));
  sched().stop_all(1);
  EXPECT_EQ(sched().running_count(), 1u);
  EXPECT_EQ(sched().running_count(1), 0u);
  frame();
  EXPECT_EQ(trace, (Trace{"b"}));
  sched().stop_all(42);  // no routines: nothing happens
  EXPECT_EQ(sched().running_count(), 1u);
}

TEST_F(RoutineStopping, StopDuringAPassSkipsTheStoppedOnes) {
  Trace trace;
  RoutineHandle later;
  RoutineHandle earlier;
  auto stopper = [&]() -> Routine {
    co_await NextFrame{};
    trace.push_back("stopper");
    // later would be resumed after the stopper in this same pass and must now be skipped. earlier
    // has already finished, so stopping it changes nothing.
    sched().stop(later);
    sched().stop(earlier);
  };
  auto victim = [&](std::string name) -> Routine {
    co_await NextFrame{};
    trace.push_back(name);
  };
  earlier = sched().start(1, victim("earlier"));
  sched().start(1, stopper());
  later = sched().start(1, victim("later"));
  frame();
  EXPECT_EQ(trace, (Trace{"earlier", "stopper"}));
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineStopping, SelfStopEndsAtTheNextAwaitAndFreesTheFrameThen) {
  Trace trace;
  RoutineHandle self;
  bool frame_gone = false;
  auto body = [&]() -> Routine {
    // Declared first and kept in the coroutine frame, the guard reports the moment at which that
    // frame is destroyed.
    OnDestroy guard{[&] { frame_gone = true; }};
    co_await NextFrame{};
    // The body is executing in the very frame that is being stopped. Freeing it here would pull
    // self, trace and the guard's storage from under the next lines.
    sched().stop(self);
    trace.push_back(frame_gone ? "frame destroyed under us" : "still running");
    EXPECT_FALSE(self.is_running());
    // Even a wait that is already satisfied must not let it go on.
    co_await WaitUntil{[] { return true; }};
    trace.push_back("after stop");
  };
  self = sched().start(1, body());
  frame();
  EXPECT_EQ(trace, (Trace{"still running"}));
  EXPECT_TRUE(frame_gone);
  frame();
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineStopping, RoutineStopsAllOfItsOwnerFromInsideAChild) {
  Trace trace;
  auto child = [&](Tracked) -> Routine {
    co_await NextFrame{};
    // This takes the running child itself, the parent suspended on it and the first sibling, as
    // all of them run under owner 3.
    sched().stop_all(3);
    trace.push_back("child goes on to its next await");
    co_await NextFrame{};
    trace.push_back("child resumed");
  };
  auto parent = [&](Tracked) -> Routine {
    co_await child(Tracked{});
    trace.push_back("parent resumed");
  };
  auto sibling = [&](Tracked) -> Routine {
    co_await NextFrame{};
    trace.push_back("sibling resumed");
  };
  sched().start(3, parent(Tracked{}));
  sched().start(3, sibling(Tracked{}));
  sched().start(4, sibling(Tracked{}));
  frame();
  // The one sibling entry comes from owner 4; the sibling of owner 3 was stopped before its turn
  // in the pass.
  EXPECT_EQ(trace, (Trace{"child goes on to its next await", "sibling resumed"}));
  EXPECT_EQ(Tracked::alive, 0);
  frame();
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineStopping, ChildStoppingItsParentInsideTheFirstRun) {
  RoutineHandle parent_handle;
  bool parent_went_on = false;
  auto child = [&]() -> Routine {
    sched().stop(parent_handle);
    co_return;
  };
  auto parent = [&](Tracked) -> Routine {
    // Lets start() return first, so that parent_handle is set before the child uses it.
    co_await NextFrame{};
    // A child without waits normally does not suspend its parent. Here the parent was stopped
    // while the child ran, so it must end at this await all the same.
    co_await child();
    parent_went_on = true;
  };
  parent_handle = sched().start(1, parent(Tracked{}));
  frame();
  EXPECT_FALSE(parent_went_on);
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineStopping, ClearFromInsideARoutine) {
  Trace trace;
  auto clearer = [&](Tracked) -> Routine {
    co_await NextFrame{};
    // Clears the scheduler while its own pass is under way. The caller runs on to its next await,
    // and other, which comes later in the pass, is dropped unresumed.
    sched().clear();
    trace.push_back("clearer");
    co_await NextFrame{};
    trace.push_back("clearer resumed");
  };
  auto other = [&](Tracked) -> Routine {
    co_await NextFrame{};
    trace.push_back("other");
  };
  sched().start(1, clearer(Tracked{}));
  sched().start(2, other(Tracked{}));
  frame();
  EXPECT_EQ(trace, (Trace{"clearer"}));
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineStopping, FrameDestructorsMayCallBackIntoTheScheduler) {
  // A local's destructor stops other routines and starts a new one while its
  // frame is being dropped.
  Trace trace;
  RoutineHandle neighbour;
  auto plain = [&](std::string name) -> Routine {
    co_await NextFrame{};
    trace.push_back(name);
  };
  auto body = [&]() -> Routine {
    OnDestroy guard{[&] {
      // neighbour has the same owner as the routine being dropped, so stop_all(1) and this call
      // both aim at it, in whichever order.
      sched().stop(neighbour);
      // The new routine goes to owner 2, so the stop_all(1) that is still running must leave it
      // alone.
      sched().start(2, plain("started from a destructor"));
    }};
    co_await WaitUntil{[] { return false; }};
  };
  RoutineHandle h = sched().start(1, body());
  neighbour = sched().start(1, plain("neighbour"));
  sched().stop_all(1);
  EXPECT_FALSE(neighbour.is_running());
  // The one routine left is the one started by the destructor.
  EXPECT_EQ(sched().running_count(), 1u);
  frame();
  EXPECT_EQ(trace, (Trace{"started from a destructor"}));
  EXPECT_FALSE(h.is_running());
}

TEST_F(RoutineStopping, NestedResumePassIsSafe) {
  // A pass run from inside a routine: nothing resumes twice, nothing breaks.
  int a = 0;
  int b = 0;
  auto reentrant = [&]() -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++a;
      // The caller is still running and not waiting, so the inner pass must not resume it.
      sched().resume_frame();
    }
  };
  auto plain = [&]() -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++b;
    }
  };
  sched().start(1, reentrant());
  sched().start(1, plain());
  frame();
  frame();
  EXPECT_EQ(a, 2);
  // If the inner and the outer pass both woke plain, b would grow by 2 in each frame and reach 4.
  EXPECT_EQ(b, 2);
}

}  // namespace
