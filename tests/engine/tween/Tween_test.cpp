/*
 * Checks the life of a single tween: delay, start, easing, loops, completion, killing, pausing and
 * what callbacks may do in the middle of an update. Most tests tie the fixture's x to a linear
 * tween, feed time by hand through step, and then look at x, at counters raised by callbacks and
 * at the state of the handle. All tweens live in one shared manager, which the fixture empties
 * around each test. Tests that loop over cases must empty it themselves, because callbacks hold
 * references to locals of the round that made them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

using TweenCore = TweenTest;

TEST_F(TweenCore, DelayAndDurationFollowTheFedTime) {
  // The same schedule is fed in 20, 8 and 40 frames, so the result must not depend on the frame
  // length.
  for (float dt : {0.1f, 0.25f, 0.05f}) {
    SCOPED_TRACE(dt);
    TweenManager::instance().clear();
    x = 0;
    int starts = 0, completes = 0;
    float start_at = -1, complete_at = -1, t = 0;
    // The callbacks read t by reference, so they note the time of the frame that fired them.
    auto tw = tween_x(1, 1).with_delay(0.5f).on_start([&] { ++starts, start_at = t; }).on_complete([&] {
      ++completes, complete_at = t;
    });
    int frames = int(std::lround(2 / dt));
    for (int i = 0; i < frames; ++i) {
      t += dt;
      step(dt);
      // Adding dt up leaves rounding errors, so the moment t = 1 is matched within a tolerance.
      // There the tween is 0.5 s past its delay and x is half way.
      if (std::abs(t - 1.0f) < 1e-4f) {
        EXPECT_NEAR(x, 0.5f, 1e-4);
      }
      if (t < 0.5f - 1e-4f) {
        EXPECT_EQ(starts, 0);
      }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(start_at, 0.5f, 1e-4);
    EXPECT_NEAR(complete_at, 1.5f, 1e-4);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(tw.is_active());
  }
}

TEST_F(TweenCore, StartValueIsReadWhenTheDelayEnds) {
  auto tw = tween_x(20, 1).with_delay(1);
  step(0.5f);
  EXPECT_EQ(x, 0);  // nothing written during the delay
  x = 10;
  step(0.5f);
  // The delay is used up exactly on this frame, so the tween starts with no time played and x
  // stays at the 10 it has just read.
  EXPECT_EQ(x, 10);
  step(0.5f);
  EXPECT_NEAR(x, 15, 1e-4);
}

TEST_F(TweenCore, DefaultEaseIsOutQuad) {
  // Built without tween_x, which would set a linear ease. Half way, OutQuad gives 1 - 0.5 * 0.5 =
  // 0.75.
  tweens::to<float>([this] { return x; }, [this](float v) { x = v; }, 1.f, 1.f);
  step(0.5f);
  EXPECT_NEAR(x, 0.75f, 1e-5);
}

TEST_F(TweenCore, LoopTypesAndCounts) {
  struct Case {
    LoopType type;
    int loops;
    // Yoyo runs every second loop backwards, so 1.25 s is a quarter into the way back, at 0.75.
    // Incremental adds the whole span for each finished loop, so 2.25 s gives 2.25.
    std::vector<std::pair<float, float>> at;  // (time, expected x)
    int step_completes;                       // after 10 s
    bool completed;
  } cases[] = {
      {LoopType::Restart, 3, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.75f, 0.75f}, {3.5f, 1}}, 3, true},
      {LoopType::Yoyo, 2, {{0.5f, 0.5f}, {1.25f, 0.75f}, {1.75f, 0.25f}, {3, 0}}, 2, true},
      {LoopType::Yoyo, 3, {{2.25f, 0.25f}, {3, 1}}, 3, true},
      {LoopType::Incremental, 3, {{0.5f, 0.5f}, {1.5f, 1.5f}, {2.25f, 2.25f}, {4, 3}}, 3, true},
      {LoopType::Restart, -1, {{5.5f, 0.5f}}, 10, false},
      {LoopType::Yoyo, -1, {{5.5f, 0.5f}, {6.25f, 0.25f}}, 10, false},
      {LoopType::Incremental, -1, {{5.5f, 5.5f}}, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " x" + std::to_string(c.loops));
    // Also drops the endless tweens of earlier cases, which would go on writing x and counting
    // into locals that are gone.
    TweenManager::instance().clear();
    x = 0;
    int steps = 0, completes = 0;
    auto tw = tween_x(1, 1)
                  .with_loops(c.loops, c.type)
                  .on_step_complete([&] { ++steps; })
                  .on_complete([&] { ++completes; });
    // Steps of 0.25 add up without rounding, so t lands on each sample time. The final run ends at
    // 10.25 s, just past the tenth loop end, hence 10 steps for the endless cases.
    float t = 0;
    for (auto [when, expected] : c.at) {
      while (t < when - 1e-4f) t += 0.25f, step(0.25f);
      EXPECT_NEAR(x, expected, 1e-4) << "at " << when;
    }
    while (t < 10.1f) t += 0.25f, step(0.25f);
    EXPECT_EQ(steps, c.step_completes);
    EXPECT_EQ(completes, c.completed ? 1 : 0);
    EXPECT_EQ(tw.is_active(), !c.completed);
  }
}

TEST_F(TweenCore, OneLargeStepRunsEveryLoopEnd) {
  int steps = 0, completes = 0;
  tween_x(1, 0.1f).with_loops(16, LoopType::Yoyo).on_step_complete([&] { ++steps; }).on_complete([&] { ++completes; });
  // The 16 loops need only 1.6 s, so one step of 5 s has to report each loop end on the way. An
  // even number of yoyo loops ends at the start value.
  step(5);
  EXPECT_EQ(steps, 16);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(x, 0);
}

TEST_F(TweenCore, RealTimeTweensIgnoreTheTimeScale) {
  float y = 0;
  auto game = tween_x(1, 1);
  auto real = tweens::to<float>([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).with_ease(Ease::Linear).real_time();
  step(0, 5, 0.1f);  // time scale 0: scaled dt 0, real dt 0.1
  EXPECT_EQ(x, 0);
  EXPECT_NEAR(y, 0.5f, 1e-4);
  // A scaled dt of 0 holds the tween still but does not pause it.
  EXPECT_TRUE(game.is_playing());

  bool fired = false;
  // The last argument puts the call on real time, so it fires after 0.3 s of unscaled time though
  // the scaled dt stays 0.
  tweens::delayed_call(0.3f, [&] { fired = true; }, true);
  step(0, 3, 0.1f);
  EXPECT_TRUE(fired);
}

TEST_F(TweenCore, LateTweensOnlyMoveInTheLatePhase) {
  float y = 0;
  tween_x(1, 1);
  tweens::to<float>([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).with_ease(Ease::Linear).late_update();
  // The manager is driven directly because step runs both phases and would hide which one moved
  // the value.
  auto& m = TweenManager::instance();
  m.update(0.25f, 0.25f, false);
  EXPECT_NEAR(x, 0.25f, 1e-5);
  EXPECT_EQ(y, 0);
  m.update(0.25f, 0.25f, true);
  EXPECT_NEAR(x, 0.25f, 1e-5);
  EXPECT_NEAR(y, 0.25f, 1e-5);
}

TEST_F(TweenCore, KillDoesNotCompleteUnlessAsked) {
  struct Case {
    bool complete;
    float x_after;
    std::string log;
  } cases[] = {{false, 0.5f, "kill "}, {true, 1, "update complete kill "}};
  for (const auto& c : cases) {
    TweenManager::instance().clear();
    x = 0;
    std::string log;
    auto tw = tween_x(1, 1).with_loops(2).on_complete([&] { log += "complete "; }).on_kill([&] { log += "kill "; });
    step(0.5f);
    // Added after the first step, so the log holds only what the kill itself sets off: nothing
    // extra for a plain kill, one update for a completing kill in spite of the two loops.
    tw.on_update([&] { log += "update "; });
    tw.kill(c.complete);
    EXPECT_NEAR(x, c.x_after, 1e-5);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(tw.is_active());
    tw.kill(true);  // a second kill is a no-op
    step(1);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(TweenCore, CompleteJumpsToTheEndAndCanKeepTheTween) {
  int steps = 0, completes = 0, starts = 0;
  auto tw = tween_x(1, 1).with_delay(1).with_loops(4, LoopType::Yoyo).keep_when_done().on_start([&] { ++starts; });
  tw.on_step_complete([&] { ++steps; }).on_complete([&] { ++completes; });
  tw.complete();
  EXPECT_EQ(starts, 1);  // it starts on the way, still in its delay
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(completes, 1);
  // Four yoyo loops end where they began.
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(tw.is_active());
  // keep_when_done leaves the finished tween alive but not playing, which is what lets the restart
  // below work.
  EXPECT_FALSE(tw.is_playing());
  // No target was set on the tween, and it is found under target 0.
  EXPECT_TRUE(TweenManager::instance().is_tweening(0));

  x = 5;
  tw.restart();  // back to the captured start, delay again
  EXPECT_EQ(x, 0);
  step(1.5f);
  // 1.5 s is the delay of 1 s and half of the first loop.
  EXPECT_NEAR(x, 0.5f, 1e-5);
  EXPECT_EQ(starts, 2);
}

TEST_F(TweenCore, CompleteOfAnEndlessTweenEndsTheCurrentLoop) {
  int completes = 0;
  auto tw = tween_x(1, 1).with_loops(-1, LoopType::Incremental).on_complete([&] { ++completes; });
  step(2.5f);
  tw.complete();
  // 2.5 s is inside the third loop, so completing ends that loop at 3 and does not look for a last
  // one.
  EXPECT_EQ(x, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.is_active());
}

TEST_F(TweenCore, KillTargetAndIsTweening) {
  auto& m = TweenManager::instance();
  int completes = 0;
  tween_x(1, 1).with_target(7).on_complete([&] { ++completes; });
  tween_x(1, 1).with_target(7).start_paused();
  auto other = tween_x(1, 1).with_target(8);
  EXPECT_TRUE(m.is_tweening(7));
  // With the flag set only playing tweens count; the paused tween on 7 does not, but the other one
  // does.
  EXPECT_TRUE(m.is_tweening(7, true));
  EXPECT_FALSE(m.is_tweening(9));
  // The paused tween is killed and counted too.
  EXPECT_EQ(m.kill_target(7), 2u);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(m.is_tweening(7));
  EXPECT_TRUE(other.is_active());
  EXPECT_EQ(m.kill_target(7), 0u);

  tween_x(1, 1).with_target(7).on_complete([&] { ++completes; });
  EXPECT_EQ(m.kill_target(7, true), 1u);
  EXPECT_EQ(completes, 1);
  // Only the tween on target 8 is left.
  EXPECT_EQ(m.active_count(), 1u);
  other.pause();
  EXPECT_FALSE(m.is_tweening(8, true));
  EXPECT_TRUE(m.is_tweening(8));
}

TEST_F(TweenCore, HandlesStayValidAfterDeath) {
  Tween empty;
  EXPECT_FALSE(empty.is_active());
  // Calls on a handle that never had a tween must do nothing.
  empty.kill(true);
  empty.with_ease(Ease::InBack).restart();

  auto tw = tween_x(1, 0.5f);
  Tween copy = tw;
  step(1);
  EXPECT_EQ(TweenManager::instance().active_count(), 0u);
  for (const Tween& h : {tw, copy}) {
    EXPECT_FALSE(h.is_active());
    EXPECT_FALSE(h.is_playing());
  }
  // None of these may bring the finished tween back: x stays at its end and the manager stays
  // empty.
  tw.restart();
  tw.play();
  tw.complete();
  step(1);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(TweenManager::instance().active_count(), 0u);
}

TEST_F(TweenCore, PauseRewindAndStartPaused) {
  auto tw = tween_x(1, 1).start_paused();
  step(0.5f);
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(tw.is_active());
  EXPECT_FALSE(tw.is_playing());
  tw.play();
  step(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  // Rewinding also pauses, so the next step changes nothing until play is called.
  tw.rewind();
  EXPECT_EQ(x, 0);
  step(0.5f);
  EXPECT_EQ(x, 0);
  tw.play();
  step(0.25f);
  EXPECT_NEAR(x, 0.25f, 1e-5);
}

TEST_F(TweenCore, KillAndCreateInsideCallbacks) {
  float y = 0, z = 0;
  Tween second, third;
  int second_kills = 0;
  // The first tween kills the second (later in the list) before it moves this pass,
  // and creates a third, which waits for the next pass.
  tween_x(1, 1).on_update([&] {
    if (second.is_active()) second.kill();
    // The conditions make sure that the third tween is created only once, though this callback
    // runs on each pass.
    if (!third.is_active() && !third.is_complete() && z == 0)
      third = tweens::to<float>([&] { return z; }, [&](float v) { z = v; }, 1.f, 1.f).with_ease(Ease::Linear);
  });
  second = tweens::to<float>([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).on_kill([&] { ++second_kills; });
  // One phase is updated by hand, so this is exactly one pass. A call to step would add a second
  // and blur what "the next pass" means.
  TweenManager::instance().update(0.5f, 0.5f, false);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(second_kills, 1);
  EXPECT_EQ(z, 0);
  EXPECT_TRUE(third.is_active());
  // The first pass gave the new tween no time, so after this one z is 0.25 and not 0.75.
  TweenManager::instance().update(0.25f, 0.25f, false);
  EXPECT_NEAR(z, 0.25f, 1e-5);

  // A tween killing itself from its own update, and kill_all from a callback.
  int updates = 0;
  Tween self;
  // The callback captures self by reference and runs only during a step, when the assignment has
  // already been made.
  self = tween_x(2, 1).on_update([&] {
    ++updates;
    self.kill();
  });
  step(0.1f, 3);
  // Three frames were fed, but the kill in the first one stops further updates.
  EXPECT_EQ(updates, 1);
  tween_x(1, 1).on_update([&] { TweenManager::instance().kill_all(); });
  step(0.1f);
  EXPECT_EQ(TweenManager::instance().active_count(), 0u);
}

TEST_F(TweenCore, CompleteCallbackMayStartTheNextTween) {
  std::vector<int> order;
  tween_x(1, 0.5f).on_complete([&] {
    order.push_back(1);
    tweens::delayed_call(0.5f, [&] { order.push_back(2); });
  });
  step(0.5f);
  // The call created at the end of the first tween takes no time from the frame that created it;
  // its 0.5 s begin with the next step.
  EXPECT_EQ(order, std::vector<int>{1});
  step(0.25f, 2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenCore, DeadTargetKillsSilently) {
  bool alive = true;
  int kills = 0, completes = 0;
  auto tw = tween_x(1, 1).alive_while([&] { return alive; }).on_kill([&] { ++kills; }).on_complete([&] { ++completes; });
  step(0.5f);
  alive = false;
  step(1);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  EXPECT_FALSE(tw.is_active());
  // Neither callback runs when the target is gone, unlike kill, which reports on_kill.
  EXPECT_EQ(kills + completes, 0);
}

TEST_F(TweenCore, RelativeAndFrom) {
  x = 10;
  tween_x(5, 1).as_relative();
  // The relative end is 10 + 5 = 15. The tween finishes here, so it does not compete with the next
  // one for x.
  step(1);
  EXPECT_EQ(x, 15);

  x = 10;
  tween_x(2, 1).as_from();
  step(0.25f);
  EXPECT_NEAR(x, 4, 1e-5);  // 2 -> 10
  step(1);
  EXPECT_EQ(x, 10);
}

TEST_F(TweenCore, ChangeEndReaimsARunningTween) {
  auto tw = tween_x(10, 1);
  step(0.5f);
  EXPECT_TRUE(tw.change_end(0.f));
  // A value of another type is refused, and the aim set just before stays in force.
  EXPECT_FALSE(tw.change_end(Vector2{}));
  step(0.5f);
  EXPECT_NEAR(x, 2.5f, 1e-4);  // half way from 5 back to 0, over the full duration again
  step(0.5f);
  EXPECT_EQ(x, 0);
}

TEST_F(TweenCore, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  Log::set_echo(false);
  int errors = 0;
  // The listener holds a reference to errors, so it is removed before the test ends.
  auto token = Log::add_listener([&](LogLevel level, const std::string&, const std::string&) {
    if (level == LogLevel::Exception) ++errors;
  });
  bool completed = false;
  tween_x(1, 1).on_update([] { throw std::runtime_error("boom"); }).on_complete([&] { completed = true; });
  step(0.5f, 2);
  Log::remove_listener(token);
  Log::set_echo(true);
  EXPECT_EQ(errors, 2);  // one a frame, the last frame included
  // The throw on the last frame must not swallow the completion that follows it.
  EXPECT_TRUE(completed);
}

TEST_F(TweenCore, TypedValueTweens) {
  Vector2 v2;
  Vector3 v3;
  Color c = Color::clear();
  std::vector<float> seen;
  tweens::to<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, {2, 4}, 1).with_ease(Ease::Linear);
  tweens::to<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, {0, 0, 720}, 1).with_ease(Ease::Linear);
  tweens::to<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::white(), 1).with_ease(Ease::Linear);
  tweens::value(10.f, 20.f, 1, std::function<void(float)>([&](float v) { seen.push_back(v); })).with_ease(Ease::Linear);
  step(0.5f);
  EXPECT_EQ(v2, Vector2(1, 2));
  EXPECT_EQ(v3.z, 360);  // through the whole angle, not the shortest way
  EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
  step(0.5f);
  EXPECT_EQ(v3.z, 720);
  // The setter first hears the value of the first step, 15; the start value 10 is not sent on its
  // own.
  EXPECT_EQ(seen, (std::vector<float>{15, 20}));
}

TEST_F(TweenCore, ZeroDurationAndDelayedCall) {
  int calls = 0;
  tween_x(3, 0).on_complete([&] { ++calls; });
  // Even an update with no time finishes a tween of no length.
  step(0);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(calls, 1);

  auto call = tweens::delayed_call(0.3f, [&] { ++calls; });
  step(0.1f, 2);
  // Only 0.2 of the 0.3 s have passed, so the count is still the 1 from the tween above.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(call.is_playing());
  step(0.1f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(call.is_active());

  call = tweens::delayed_call(0.1f, [&] { ++calls; });
  call.kill();
  // A call killed before its time never fires, however much time follows.
  step(1);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine::test
