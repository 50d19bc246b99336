/*
 * Checks how a sequence places child tweens, pauses and callbacks on one timeline, and how loops,
 * easing, delay, nesting and killing act on that timeline. Most children come from logged, which
 * ties a float to a linear tween and records its start and end. run moves the fixture's clock and
 * the tween manager forward together, so the recorded strings prove both order and time. The tests
 * then compare those strings and the floats with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // A linear 0 -> 1 tween on `v` that logs its start and end with the clock.
  Tween logged(const char* name, float& v, float duration) {
    // Zeroed when the tween is built, not when it plays, so a float reused in a later block starts
    // from 0 again.
    v = 0;
    return tweens::to<float>([&v] { return v; }, [&v](float f) { v = f; }, 1.f, duration)
        .with_ease(Ease::Linear)
        .on_start([this, name] { log(std::string(name) + "+"); })
        .on_complete([this, name] { log(std::string(name) + "-"); });
  }
  // The time is written in rounded tenths of a second: a clock near 1.5 gives "@15", and the small
  // errors from adding up 0.1 do not show.
  void log(const std::string& what) { events.push_back(what + "@" + std::to_string(int(std::lround(clock * 10)))); }
  void run(float seconds, float dt = 0.1f) {
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) {
      // The clock moves before the update, so a callback fired inside the step logs the time at
      // the end of its frame.
      clock += dt;
      step(dt);
    }
  }

  float a = 0, b = 0, c = 0, d = 0;
  double clock = 0;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalAndCallbacks) {
  auto s = tweens::sequence();
  s.append(logged("a", a, 1))                                      // 0 .. 1
      .join(logged("b", b, 0.5f))                                  // 0 .. 0.5
      .append_interval(0.5f)                                       // 1 .. 1.5
      .append_callback([this] { log("cb"); })                      // 1.5
      .append(logged("c", c, 1).with_delay(0.5f))                  // pause 1.5 .. 2, then 2 .. 3
      .insert(0.2f, logged("d", d, 0.2f))                          // 0.2 .. 0.4
      .on_complete([this] { log("seq"); });
  // The delay of c counts: 1 + 0.5 + 0.5 + 1 = 3. The joined and inserted tweens lie inside that
  // span and add nothing.
  EXPECT_FLOAT_EQ(s.duration(), 3);
  run(3.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"a+@1", "b+@1", "d+@2", "d-@4", "b-@5", "a-@10", "cb@15", "c+@20",
                                              "c-@30", "seq@30"}));
  // The sequence owns its children: only it counts for the manager.
  EXPECT_EQ(TweenManager::instance().active_count(), 0u);
  EXPECT_EQ(c, 1);
}

TEST_F(SequenceTest, ChildrenReadTheirStartOnTheirTurnAndAreNotUpdatedAlone) {
  auto s = tweens::sequence();
  auto first = logged("a", a, 1);
  c = 0;
  auto second = tweens::to<float>([this] { return c; }, [this](float f) { c = f; }, 10.f, 1).with_ease(Ease::Linear);
  s.append(first).append(second);
  EXPECT_EQ(TweenManager::instance().active_count(), 1u);
  run(0.5f);
  c = 6;  // changed before its turn: the child starts from here
  run(1);
  // At 1.5 s the second child is half way from 6 to 10, not from the 0 that c held when the tween
  // was built.
  EXPECT_NEAR(c, 8, 1e-4);
  EXPECT_TRUE(second.is_active());
  s.kill();
  EXPECT_FALSE(second.is_active());
  EXPECT_FALSE(first.is_active());
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenAndYoyoPlaysBack) {
  {
    auto s = tweens::sequence().with_loops(2, LoopType::Restart);
    int steps = 0;
    s.on_step_complete([&] { ++steps; });
    s.append(logged("a", a, 1)).append(logged("b", b, 1));
    run(2.5f);
    // 2.5 s is 0.5 s into the second loop of 2 s.
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);  // rewound for the second loop
    run(2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a+@1", "a-@10", "b+@10", "b-@20", "a+@20", "a-@30", "b+@30", "b-@40"}));
  }
  events.clear();
  TweenManager::instance().clear();
  {
    auto s = tweens::sequence().with_loops(2, LoopType::Yoyo);
    s.append(logged("a", a, 1)).append(logged("b", b, 1));
    run(2.5f);
    // Half a second into the way back only b has moved; a waits at 1 until b has returned to 0.
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    run(1);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);
    run(1);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(s.is_active());
  }
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
  auto s = tweens::sequence().with_ease(Ease::InQuad);
  s.append(logged("a", a, 1)).append(logged("b", b, 1));
  run(1);  // eased time = 0.25 * 2 s = 0.5 s
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_EQ(b, 0);
  run(0.5f);  // 0.5625 * 2 = 1.125 s
  EXPECT_NEAR(b, 0.125f, 1e-4);
}

TEST_F(SequenceTest, KillWithCompleteFinishesChildrenInOrder) {
  auto s = tweens::sequence();
  s.append(logged("a", a, 1)).append_callback([this] { log("cb"); }).append(logged("b", b, 1));
  s.on_complete([this] { log("seq"); }).on_kill([this] { log("kill"); });
  run(0.5f);
  // Completing at 0.5 s plays the rest in timeline order while the clock stands still, so b starts
  // and ends at the same "@5".
  s.kill(true);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"a+@1", "a-@5", "cb@5", "b+@5", "b-@5", "seq@5", "kill@5"}));

  events.clear();
  auto quiet = tweens::sequence();
  quiet.append(logged("c", c, 1)).append_callback([this] { log("cb"); });
  run(0.5f);
  quiet.kill();
  run(1);
  // The clock runs on from the first half, so c starts at 0.6 s. The callback behind it is dropped
  // with the sequence.
  EXPECT_EQ(events, std::vector<std::string>{"c+@6"});
  EXPECT_NEAR(c, 0.5f, 1e-4);
}

TEST_F(SequenceTest, PrependIntervalAndDelayOfTheSequence) {
  auto s = tweens::sequence().with_delay(0.5f);
  s.append(logged("a", a, 1)).prepend_interval(1);
  // The prepended second shifts a to 1 .. 2. The sequence's own delay is left out of the duration
  // but still moves a's start to 0.5 + 1 = 1.5 s.
  EXPECT_FLOAT_EQ(s.duration(), 2);
  run(2);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_EQ(events, std::vector<std::string>{"a+@15"});
}

TEST_F(SequenceTest, NestedSequencesAndDeadChildren) {
  bool alive = true;
  auto inner = tweens::sequence();
  inner.append(logged("a", a, 1)).append(logged("b", b, 1).alive_while([&] { return alive; }));
  auto outer = tweens::sequence();
  outer.append(inner).append(logged("c", c, 1));
  EXPECT_FLOAT_EQ(outer.duration(), 3);
  run(1.5f);
  alive = false;  // b's target goes: b stops, the rest plays on
  run(1.5f);
  EXPECT_NEAR(b, 0.5f, 1e-4);
  // The dead b keeps its slot from 1 to 2, so c still runs from 2 to 3.
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(outer.is_active());
}

TEST_F(SequenceTest, BuildingMistakesThrow) {
  auto s = tweens::sequence();
  auto t = logged("a", a, 1);
  s.append(t);
  auto other = tweens::sequence();
  EXPECT_THROW(other.append(t), std::logic_error);  // already owned
  auto running = logged("b", b, 1);
  // This frame starts both running and s, which the refusals below depend on.
  run(0.1f);
  auto fresh = tweens::sequence();
  EXPECT_THROW(fresh.append(running), std::logic_error);  // already playing on its own
  EXPECT_THROW(s.append(logged("c", c, 1)), std::logic_error);  // s has started
  EXPECT_THROW(s.append(s), std::logic_error);
  // A dead handle builds nothing.
  s.kill();
  s.append_interval(1).append_callback([] {});
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
  int completes = 0;
  tweens::sequence().on_complete([&] { ++completes; });
  tweens::sequence().append_interval(0.3f).on_complete([&] { ++completes; });
  step(0.1f);
  // Only the empty sequence is done after 0.1 s; the other needs two more steps to cover its 0.3 s
  // interval.
  EXPECT_EQ(completes, 1);
  step(0.1f, 2);
  EXPECT_EQ(completes, 2);
}

}  // namespace
}  // namespace engine::test
