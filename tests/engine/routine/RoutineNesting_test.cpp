/*
 * Checks how routines run other routines: a parent that awaits a child directly, a routine that
 * awaits a handle, and a body that starts others. A child awaited directly is a scheduled routine
 * of its own, with its own handle and the parent's owner, and it runs at once up to its first
 * wait. Most tests record steps in a trace and compare it after each pass, since the order of
 * resumption within a pass is what matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoutineTestSupport.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;
using routine_test::RoutineTest;
using routine_test::Tracked;

namespace {

using RoutineNesting = RoutineTest;
using Trace = std::vector<std::string>;

TEST_F(RoutineNesting, ChildRunsAtOnceAndParentGoesOnWhenItEnds) {
  Trace trace;
  // Captures live in the lambda object and not in the coroutine frame, so the lambda must outlive
  // the last resume of its routine. Parameters such as frames are copied into the frame.
  auto child = [&](int frames) -> Routine {
    trace.push_back("child in");
    co_await WaitFrames{frames};
    trace.push_back("child out");
  };
  auto parent = [&]() -> Routine {
    trace.push_back("parent in");
    co_await child(2);
    trace.push_back("parent out");
  };
  RoutineHandle h = sched().start(5, parent());
  EXPECT_EQ(trace, (Trace{"parent in", "child in"}));
  EXPECT_EQ(sched().running_count(5), 2u) << "the child runs under the parent's owner";
  frame();
  // WaitFrames{2} has used up one of its two passes, so the trace has not grown.
  EXPECT_EQ(trace.size(), 2u);
  frame();
  EXPECT_EQ(trace, (Trace{"parent in", "child in", "child out", "parent out"}))
      << "the parent goes on in the same pass the child ends";
  EXPECT_FALSE(h.is_running());
  EXPECT_EQ(sched().running_count(), 0u);
}

TEST_F(RoutineNesting, ChildWithoutWaitsDoesNotSuspendTheParent) {
  Trace trace;
  auto child = [&]() -> Routine {
    trace.push_back("child");
    co_return;
  };
  auto parent = [&]() -> Routine {
    // The child ends inside this co_await, so the parent runs through both calls to its own end
    // before start() returns.
    co_await child();
    co_await child();
    trace.push_back("parent");
  };
  RoutineHandle h = sched().start(1, parent());
  EXPECT_EQ(trace, (Trace{"child", "child", "parent"}));
  EXPECT_FALSE(h.is_running());
}

TEST_F(RoutineNesting, ThreeLevelsUnwindInOnePass) {
  Trace trace;
  auto leaf = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    trace.push_back("leaf");
  };
  auto middle = [&]() -> Routine {
    co_await leaf();
    trace.push_back("middle");
  };
  auto top = [&]() -> Routine {
    co_await middle();
    trace.push_back("top");
    co_await NextFrame{};
    trace.push_back("top again");
  };
  sched().start(1, top());
  // The leaf waits for the end-of-frame pass, and the whole chain unwinds inside that pass. The
  // top then stops at NextFrame, which this pass does not serve.
  sched().resume_end_of_frame();
  EXPECT_EQ(trace, (Trace{"leaf", "middle", "top"}));
  frame();
  EXPECT_EQ(trace.back(), "top again");
}

TEST_F(RoutineNesting, AwaitingAHandle) {
  Trace trace;
  bool go = false;
  auto worker = [&]() -> Routine {
    co_await WaitUntil{[&] { return go; }};
    trace.push_back("worker");
  };
  // Handle and name are taken by value, because a reference to a temporary argument would dangle
  // once the start() statement is over.
  auto waiter = [&](RoutineHandle h, std::string name) -> Routine {
    co_await h;
    trace.push_back(name);
  };
  RoutineHandle w = sched().start(1, worker());
  sched().start(2, waiter(w, "first"));
  sched().start(3, waiter(w, "second"));
  frame();
  EXPECT_TRUE(trace.empty());
  go = true;
  frame();
  EXPECT_EQ(trace, (Trace{"worker", "first", "second"}));

  // Ended, empty and unknown handles do not suspend.
  trace.clear();
  sched().start(2, waiter(w, "ended"));
  sched().start(2, waiter(RoutineHandle{}, "empty"));
  // The number only has to be one that the scheduler never gave out.
  sched().start(2, waiter(RoutineHandle{987654321}, "unknown"));
  EXPECT_EQ(trace, (Trace{"ended", "empty", "unknown"}));
}

TEST_F(RoutineNesting, WaiterStartedBeforeTheAwaitedRoutineStillGoesOn) {
  // The waiter sits earlier in start order than what it waits for.
  Trace trace;
  RoutineHandle target;
  auto waiter = [&]() -> Routine {
    // target is still empty while start() runs this body, and awaiting an empty handle would not
    // suspend. The wait gives the test time to assign it.
    co_await NextFrame{};
    co_await target;
    trace.push_back("waiter");
  };
  auto worker = [&]() -> Routine {
    co_await WaitFrames{2};
    trace.push_back("worker");
  };
  sched().start(1, waiter());
  target = sched().start(1, worker());
  frame();
  EXPECT_TRUE(trace.empty());
  // The worker ends in its second pass. The waiter's turn in start order is already over by then,
  // yet it still goes on in this same frame.
  frame();
  EXPECT_EQ(trace, (Trace{"worker", "waiter"}));
}

TEST_F(RoutineNesting, StartingOthersFromABody) {
  Trace trace;
  auto other = [&](std::string name) -> Routine {
    trace.push_back(name + " starts");
    co_await NextFrame{};
    trace.push_back(name + " resumes");
  };
  auto spawner = [&]() -> Routine {
    co_await NextFrame{};
    // start() runs the new body up to its first wait before it returns, so "b starts" is recorded
    // ahead of the spawner's next line.
    sched().start(9, other("b"));
    trace.push_back("spawner goes on");
  };
  sched().start(1, spawner());
  frame();
  EXPECT_EQ(trace, (Trace{"b starts", "spawner goes on"})) << "started during a pass, it does not resume in it";
  frame();
  EXPECT_EQ(trace.back(), "b resumes");
}

TEST_F(RoutineNesting, StartedDuringAFixedPassWaitsForTheNextOne) {
  int child_steps = 0;
  auto child = [&]() -> Routine {
    // The loop never ends by itself; TearDown clears the scheduler.
    for (;;) {
      co_await WaitForFixedUpdate{};
      ++child_steps;
    }
  };
  auto parent = [&]() -> Routine {
    co_await WaitForFixedUpdate{};
    sched().start(1, child());
  };
  sched().start(1, parent());
  sched().resume_fixed();
  // The child began to wait during this pass. Had the pass also served it, the count would already
  // be 1.
  EXPECT_EQ(child_steps, 0);
  sched().resume_fixed();
  EXPECT_EQ(child_steps, 1);
}

TEST_F(RoutineNesting, StoppedChildLetsTheParentGoOnAtItsNextCheck) {
  Trace trace;
  RoutineHandle inline_child;
  RoutineHandle started_child;
  // The child writes its own handle out through the pointer, as a directly awaited child has no
  // handle that the parent could pass on.
  auto child = [&](RoutineHandle* self) -> Routine {
    *self = sched().current();
    co_await WaitUntil{[] { return false; }};
  };
  auto parent = [&]() -> Routine {
    co_await child(&inline_child);
    trace.push_back("parent");
  };
  auto starter = [&]() -> Routine {
    co_await sched().start(1, child(&started_child));
    trace.push_back("starter");
  };
  sched().start(1, parent());
  sched().start(1, starter());
  // The four are the parent, its inline child, the starter and the child it started.
  EXPECT_EQ(sched().running_count(1), 4u);
  ASSERT_TRUE(inline_child.is_running());
  ASSERT_TRUE(started_child.is_running());
  sched().stop(started_child);
  sched().stop(inline_child);
  EXPECT_TRUE(trace.empty()) << "waiters of a stopped routine go on at their next check";
  frame();
  // The order follows the start order of the waiters, not the order in which their children were
  // stopped: the inline child was stopped last, yet its parent comes first.
  EXPECT_EQ(trace, (Trace{"parent", "starter"}));
}

TEST_F(RoutineNesting, CurrentNamesTheRunningBody) {
  std::vector<RoutineHandle> seen;
  auto child = [&]() -> Routine {
    seen.push_back(sched().current());
    co_await NextFrame{};
    seen.push_back(sched().current());
  };
  auto parent = [&]() -> Routine {
    seen.push_back(sched().current());
    co_await child();
    seen.push_back(sched().current());
  };
  RoutineHandle p = sched().start(1, parent());
  // Between passes no body is running, so current() is an empty handle.
  EXPECT_FALSE(sched().current());
  frame();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], p);
  EXPECT_NE(seen[1], p);
  // The child keeps one handle across its wait; the parent's handle is current again once the
  // child has ended.
  EXPECT_EQ(seen[2], seen[1]);
  EXPECT_EQ(seen[3], p);
}

TEST_F(RoutineNesting, StoppingAParentStopsTheChildItRunsButNotAwaitedHandles) {
  auto forever = [](Tracked) -> Routine { co_await WaitUntil{[] { return false; }}; };
  RoutineHandle separate = sched().start(2, forever(Tracked{}));
  auto parent = [&](Tracked) -> Routine {
    // separate never ends, so this parent stays here and never creates the child on the next line.
    co_await separate;
    co_await forever(Tracked{});
  };
  auto parent2 = [&](Tracked) -> Routine { co_await forever(Tracked{}); };
  RoutineHandle p = sched().start(1, parent(Tracked{}));
  // The expected 5 are one each in the frames of separate, parent and parent2, plus the argument
  // temporary in parent2 and its copy in the child's frame.
  RoutineHandle p2 = sched().start(1, parent2(Tracked{}));
  // parent2's Tracked temporary lives in its frame for the whole co_await.
  EXPECT_EQ(Tracked::alive, 5);
  sched().stop(p);
  EXPECT_TRUE(separate.is_running());
  EXPECT_EQ(Tracked::alive, 4);
  // This frees three at once: parent2's own argument, the temporary and the child's copy. The one
  // left belongs to separate, which has another owner.
  sched().stop(p2);
  EXPECT_EQ(Tracked::alive, 1);
  EXPECT_EQ(sched().running_count(1), 0u);
}

}  // namespace
