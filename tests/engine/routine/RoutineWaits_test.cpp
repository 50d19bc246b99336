/*
 * Checks when each kind of wait lets its routine go on. Frame, time and fixed-step waits always
 * suspend, while conditions and asynchronous operations are checked at once and suspend only if
 * they do not hold yet. The tests move the clock with frame(), which runs fixed passes, then the
 * update callback, then the frame pass and the end-of-frame pass, so the place where a routine
 * starts decides which pass can first resume it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RoutineTestSupport.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;
using routine_test::FakeOperation;
using routine_test::RoutineTest;

namespace {

using RoutineWaits = RoutineTest;

TEST_F(RoutineWaits, NextFrameNeverResumesInTheFrameItWasAwaitedIn) {
  std::vector<std::int64_t> resumed_at;
  auto body = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame{};
      resumed_at.push_back(Time::frame_count());
    }
  };
  // Started from an update callback of frame 1, before that frame's resume pass.
  frame(0.1, 0, [&] { sched().start(1, body()); });
  // Frame 1 ran its resume pass after the callback had started the routine, and that pass must not
  // count.
  EXPECT_TRUE(resumed_at.empty());
  frame();
  frame();
  frame();
  frame();
  EXPECT_EQ(resumed_at, (std::vector<std::int64_t>{2, 3, 4}));
}

TEST_F(RoutineWaits, WaitFramesCountsResumePasses) {
  struct Case {
    int frames;
    int expected;
  };
  // Zero and negative counts behave like 1: the wait still suspends and ends at the next pass.
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{0, 1}, Case{-3, 1}}) {
    SCOPED_TRACE(c.frames);
    bool done = false;
    auto body = [&](int n) -> Routine {
      co_await WaitFrames{n};
      done = true;
    };
    sched().start(1, body(c.frames));
    EXPECT_FALSE(done);
    // frames_until() runs a frame before it tests, so 1 is the smallest result it can give.
    EXPECT_EQ(frames_until([&] { return done; }), c.expected);
  }
}

// Frames of 0.25 s real time under various time scales.
TEST_F(RoutineWaits, ScaledAndRealTimeWaits) {
  struct Case {
    float scale;
    bool realtime;
    double seconds;
    int expected_frames;  // -1: never within the limit
  };
  // At scale 0.5 a 0.25 s frame adds 0.125 s of scaled time, so one second takes 8 frames, while a
  // real-time wait still takes 4. A wait of 0.3 s needs 2 frames, as the first reaches only 0.25.
  // With no time to wait, even scale 0 ends after one frame.
  const Case cases[] = {
      {1.f, false, 1.0, 4}, {0.5f, false, 1.0, 8}, {0.f, false, 1.0, -1}, {2.f, false, 1.0, 2},
      {1.f, true, 1.0, 4},  {0.5f, true, 1.0, 4},  {0.f, true, 1.0, 4},   {1.f, false, 0.3, 2},
      {1.f, false, 0.0, 1}, {0.f, false, 0.0, 1},  {1.f, true, -1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.realtime ? " real " : " scaled ") << c.seconds);
    Time::reset();
    // Set after the reset, so that the reset cannot undo it.
    Time::set_time_scale(c.scale);
    bool done = false;
    auto body = [&](bool realtime, double seconds) -> Routine {
      if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
      } else {
        co_await WaitForSeconds{seconds};
      }
      done = true;
    };
    sched().start(1, body(c.realtime, c.seconds));
    EXPECT_FALSE(done) << "time waits always suspend";
    EXPECT_EQ(frames_until([&] { return done; }, 0.25, 40), c.expected_frames);
    // The scaled wait at scale 0 never ends. Its routine refers to done and body of this round, so
    // it has to be dropped before they go out of scope.
    sched().clear();
  }
}

TEST_F(RoutineWaits, SecondsAddUpAcrossFloatFrames) {
  // 0.1 s frames never sum to exactly 0.3 s.
  bool done = false;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.3};
    done = true;
  };
  sched().start(1, body());
  // Frame deltas are floats while the wait is a double; rounding must not cost a fourth frame.
  EXPECT_EQ(frames_until([&] { return done; }, 0.1), 3);
}

TEST_F(RoutineWaits, SecondsAreMeasuredFromTheAwait) {
  std::vector<double> at;
  auto body = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await WaitForSeconds{0.5};
      at.push_back(Time::time());
    }
  };
  // These two frames bring the clock to 0.5 before the start, so waits measured from the await end
  // at 1.0, 1.5 and 2.0.
  frame(0.25);
  frame(0.25);
  sched().start(1, body());
  // Eight frames take the clock from 0.5 to 2.5, enough for all three waits.
  for (int i = 0; i < 8; ++i) frame(0.25);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_DOUBLE_EQ(at[0], 1.0);
  EXPECT_DOUBLE_EQ(at[1], 1.5);
  EXPECT_DOUBLE_EQ(at[2], 2.0);
}

TEST_F(RoutineWaits, FixedUpdateResumesInTheNextFixedPassOncePerStep) {
  std::vector<std::int64_t> steps;  // frame of each resume
  bool in_fixed = false;
  auto body = [&]() -> Routine {
    for (;;) {
      co_await WaitForFixedUpdate{};
      // frame() holds this flag true only around resume_fixed(), so it shows which pass resumed
      // the body.
      in_fixed = Time::state().in_fixed_step;
      steps.push_back(Time::frame_count());
    }
  };
  frame(0.1, 0, [&] { sched().start(1, body()); });
  EXPECT_TRUE(steps.empty()) << "no fixed pass after the update of frame 1";
  frame(0.1, 3);
  frame(0.1, 0);
  frame(0.1, 1);
  // The three fixed steps of frame 2 give three resumes, frame 3 has no step and gives none, and
  // frame 4 gives one.
  EXPECT_EQ(steps, (std::vector<std::int64_t>{2, 2, 2, 4}));
  EXPECT_TRUE(in_fixed);
}

TEST_F(RoutineWaits, EndOfFrameResumesThisFrameAndTwoTakeTwoFrames) {
  std::vector<std::int64_t> ends;
  auto body = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    ends.push_back(Time::frame_count());
    // Awaited from inside an end-of-frame pass, this must wait for the pass of the next frame, or
    // the routine would run through both waits in frame 1.
    co_await WaitForEndOfFrame{};
    ends.push_back(Time::frame_count());
    // Resumes in the frame pass of frame 3, which comes before that frame's end-of-frame pass, so
    // the following wait still ends in frame 3.
    co_await NextFrame{};
    co_await WaitForEndOfFrame{};
    ends.push_back(Time::frame_count());
  };
  frame(0.1, 0, [&] { sched().start(1, body()); });
  EXPECT_EQ(ends, (std::vector<std::int64_t>{1}));
  frame();
  EXPECT_EQ(ends, (std::vector<std::int64_t>{1, 2}));
  frame();
  EXPECT_EQ(ends, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RoutineWaits, UntilAndWhileAreCheckedAtOnceThenEachFrame) {
  for (bool is_until : {true, false}) {
    SCOPED_TRACE(is_until ? "WaitUntil" : "WaitWhile");
    bool flag = false;
    int checks = 0;
    int stage = 0;
    // WaitUntil goes on when flag is true; WaitWhile when it is false.
    auto pred = [&] {
      ++checks;
      // The result is inverted for WaitWhile, so that in both rounds a true flag lets the routine
      // go on.
      return is_until ? flag : !flag;
    };
    auto body = [&]() -> Routine {
      stage = 1;
      if (is_until) {
        co_await WaitUntil{pred};
      } else {
        co_await WaitWhile{pred};
      }
      stage = 2;
    };
    // Already satisfied: no suspension at all.
    flag = true;
    sched().start(1, body());
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(checks, 1);

    flag = false;
    checks = 0;
    sched().start(1, body());
    EXPECT_EQ(stage, 1);
    frame();
    frame();
    EXPECT_EQ(stage, 1);
    // One check at the co_await and one in each of the two frames.
    EXPECT_EQ(checks, 3);
    // The callback runs before the frame pass, so the fourth check already sees the new value.
    frame(0.1, 0, [&] { flag = true; });
    EXPECT_EQ(stage, 2) << "goes on in the frame the condition turns";
    frame();
    EXPECT_EQ(checks, 4) << "not polled once it went on";
  }
}

TEST_F(RoutineWaits, PredicateIsNotPolledInFixedOrEndOfFramePasses) {
  int checks = 0;
  // The predicate counts its own calls and stays false for the first hundred, so the routine keeps
  // waiting during the test.
  auto body = [&]() -> Routine { co_await WaitUntil{[&] { return ++checks > 100; }}; };
  sched().start(1, body());
  sched().resume_fixed();
  sched().resume_end_of_frame();
  // The single check is the one made at the co_await, inside start().
  EXPECT_EQ(checks, 1);
}

TEST_F(RoutineWaits, AsyncOperationIsCheckedAtOnceThenEachFrame) {
  auto op = std::make_shared<FakeOperation>();
  int stage = 0;
  // The pointer is taken by value, so the coroutine frame shares ownership of the operation while
  // it waits.
  auto body = [&](std::shared_ptr<FakeOperation> operation) -> Routine {
    stage = 1;
    co_await operation;
    stage = 2;
  };
  op->done = true;
  sched().start(1, body(op));
  EXPECT_EQ(stage, 2);

  op->done = false;
  sched().start(1, body(op));
  frame();
  frame();
  EXPECT_EQ(stage, 1);
  op->done = true;
  frame();
  EXPECT_EQ(stage, 2);

  // No operation at all counts as done.
  sched().start(1, body(nullptr));
  // A null pointer must be accepted without being followed, and the body passes the await inside
  // start().
  EXPECT_EQ(stage, 2);
}

TEST_F(RoutineWaits, AsyncOperationThroughTheBaseType) {
  auto op = std::make_shared<FakeOperation>();
  bool done = false;
  // The argument is converted to a pointer to the base type, so the await has only AsyncOperation
  // to work with and reaches the fake's answer through the virtual is_done().
  auto body = [&](std::shared_ptr<AsyncOperation> operation) -> Routine {
    co_await operation;
    done = true;
  };
  sched().start(1, body(op));
  frame();
  EXPECT_FALSE(done);
  op->done = true;
  frame();
  EXPECT_TRUE(done);
}

}  // namespace
