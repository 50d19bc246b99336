/*
 * Runs punch, shake, path and transform tweens frame by frame and checks the motion they produce.
 * The first fixture lets a tween write to a plain vector through a getter and a setter and records
 * it after every step; the second uses real game objects and checks that tweens belong to their
 * target. All of them go through the shared tween manager, so a test that starts another tween on
 * the same value clears it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

class TweenKinds : public TweenTest {
 protected:
  Tween tween_v(Tween (*make)(std::function<Vector3()>, std::function<void(Vector3)>)) {
    return make([this] { return v; }, [this](Vector3 p) { v = p; });
  }
  // Samples v over the duration, 100 steps.
  std::vector<Vector3> sample(float duration, int frames = 100) {
    std::vector<Vector3> out;
    for (int i = 0; i < frames; ++i) {
      // Steps first and records afterwards, so entry i holds the value after i + 1 steps. The
      // start value is not in the list, and the last entry is the finished tween.
      step(duration / float(frames));
      out.push_back(v);
    }
    return out;
  }
  Vector3 v{1, 1, 1};
};

TEST_F(TweenKinds, PunchKicksTowardsThePunchAndSettlesOnTheStart) {
  tweens::punch([this] { return v; }, [this](Vector3 p) { v = p; }, {0.5f, 0.5f, 0}, 1);
  auto s = sample(1, 200);
  EXPECT_GT(s[9].x, 1.2f);  // first swing goes the punch's way
  // Compared exactly: the tween has to end on the start value itself, not just near it.
  EXPECT_EQ(s.back(), Vector3(1, 1, 1));
  // Backward swings are cut to the elasticity and everything fades.
  float lowest = 2, first_peak = 0, last_peak = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    lowest = std::min(lowest, s[i].x);
    if (i < 40) first_peak = std::max(first_peak, s[i].x);
    if (i > 160) last_peak = std::max(last_peak, s[i].x);
  }
  // A punch of 0.5 with elasticity 0.2 may swing back by 0.1 at most, so x stays above 0.9, less a
  // small tolerance.
  EXPECT_GT(lowest, 1 - 0.5f * 0.2f - 1e-3f);
  EXPECT_LT(lowest, 1.f);
  // Compares distances from the rest value 1: with a last peak of 1.05, the first has to exceed
  // 1.15.
  EXPECT_GT(first_peak, 3 * (last_peak - 1) + 1);
  EXPECT_EQ(s[50].z, 1);
  // Vibrato is the number of swings towards the punch.
  int peaks = 0;
  // Counts local maxima above zero on the offset function itself, without running a tween. Using >
  // on one side and >= on the other counts a flat top once.
  for (float t = 0.001f; t < 1; t += 0.001f) {
    float a = PunchTween::offset_at({1, 0, 0}, 5, 0.2f, t - 0.001f).x, b = PunchTween::offset_at({1, 0, 0}, 5, 0.2f, t).x,
          c = PunchTween::offset_at({1, 0, 0}, 5, 0.2f, t + 0.001f).x;
    if (b > a && b >= c && b > 0) ++peaks;
  }
  EXPECT_EQ(peaks, 5);
}

TEST_F(TweenKinds, ShakeIsDeterministicBoundedAndComesBack) {
  auto shaken = [this](std::uint32_t seed, bool fade) {
    // Drops the previous shake, which could otherwise still write to v, so that each run starts
    // from the same state.
    TweenManager::instance().clear();
    v = {1, 1, 1};
    tweens::shake([this] { return v; }, [this](Vector3 p) { v = p; }, 1, {5, 5, 0}, 10, 90, fade, seed);
    return sample(1);
  };
  auto first = shaken(42, true), again = shaken(42, true), other = shaken(7, true), flat = shaken(42, false);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_EQ(first.back(), Vector3(1, 1, 1));
  // early collects the largest offset of the first 20 samples and late that of the samples after
  // index 80; those in between count as zero.
  float early = 0, late = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    float off = Vector3::distance(first[i], {1, 1, 1});
    // The limit applies to the length of the offset. Bounding x and y separately would allow up to
    // about 7.07.
    EXPECT_LE(off, 5 + 1e-3f);
    EXPECT_EQ(first[i].z, 1);
    (i < 20 ? early : late) = std::max(i < 20 ? early : late, i < 20 || i > 80 ? off : 0.f);
  }
  EXPECT_GT(early, 3 * late);  // fades out
  float flat_late = 0;
  // Without fading, the offset must still pass 3 of its full strength 5 this late in the shake.
  for (std::size_t i = 80; i < 95; ++i) flat_late = std::max(flat_late, Vector3::distance(flat[i], {1, 1, 1}));
  EXPECT_GT(flat_late, 3.f);

  // Without a seed the manager's seeds repeat after clear().
  auto unseeded = [&] { return shaken(0, true); };
  // Passing 0 as the seed stands for no seed, so the manager supplies one.
  auto u1 = unseeded();
  TweenManager::instance().clear();
  EXPECT_EQ(u1, unseeded());
}

TEST_F(TweenKinds, PathGoesThroughEveryPointAtAnEvenPace) {
  v = {0, 0, 0};
  std::vector<Vector3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  // Linear is needed for the pace check below, as another ease would vary the speed by itself.
  tweens::path([this] { return v; }, [this](Vector3 p) { v = p; }, points, 3).with_ease(Ease::Linear);
  auto s = sample(3, 300);
  for (const Vector3& p : points) {
    float nearest = 1e9f;
    for (const Vector3& q : s) nearest = std::min(nearest, Vector3::distance(p, q));
    // The straight distance between the points adds up to 4.24, so 300 samples lie roughly 0.014
    // apart and one must fall close to each point.
    EXPECT_LT(nearest, 0.03f);
  }
  EXPECT_EQ(s.back(), points.back());
  // Even pace: steps along the curve stay within a narrow band.
  float shortest = 1e9f, longest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    float d = Vector3::distance(s[i - 1], s[i]);
    shortest = std::min(shortest, d);
    longest = std::max(longest, d);
  }
  EXPECT_LT(longest, shortest * 1.5f);

  // A two-point closed loop comes back to where it began.
  TweenManager::instance().clear();
  v = {5, 5, 0};
  // Only one point is passed; the current value (5, 5, 0) is the other, and the final argument
  // closes the loop.
  tweens::path([this] { return v; }, [this](Vector3 p) { v = p; }, {{6, 6, 0}}, 1, true).with_ease(Ease::Linear);
  auto loop = sample(1);
  // Entry 49 is taken after 50 of 100 steps, halfway in time, when the loop should be near its far
  // point.
  EXPECT_LT(Vector3::distance(loop[49], {6, 6, 0}), 0.6f);
  EXPECT_EQ(loop.back(), Vector3(5, 5, 0));
}

class TransformTweenTest : public TweenTest {
 protected:
  HeadlessApp app;
};

TEST_F(TransformTweenTest, HelpersMoveScaleAndSpinAndTargetTheObject) {
  GameObject* o = GameObject::create("o");
  Transform& t = o->transform();
  tweens::rotate_z(t, 720, 1).with_ease(Ease::Linear);
  tweens::move_local_x(t, 4, 1).with_ease(Ease::Linear);
  tweens::scale(t, 3.f, 1).with_ease(Ease::Linear);
  // Tweens are registered under the instance id of the transform, not that of the game object.
  EXPECT_TRUE(TweenManager::instance().is_tweening(o->transform().instance_id()));
  step(0.75f);
  // At three quarters of the time the spin is 0.75 * 720 = 540 degrees and must not be wrapped to
  // 180. Likewise x is 0.75 * 4 = 3, and the scale is 1 + 0.75 * 2 = 2.5.
  EXPECT_NEAR(t.local_euler_angles().z, 540, 1e-3);
  EXPECT_NEAR(t.local_position().x, 3, 1e-5);
  EXPECT_NEAR(t.local_scale().y, 2.5f, 1e-5);
  EXPECT_EQ(TweenManager::instance().kill_target(t.instance_id()), 3u);
}

TEST_F(TransformTweenTest, DestroyedTargetKillsItsTweensSilently) {
  GameObject* o = GameObject::create("o");
  int callbacks = 0;
  // Both callbacks raise the same counter, so zero at the end proves that neither completion nor
  // kill was reported.
  auto tw = tweens::move(o->transform(), {10, 0, 0}, 1).on_complete([&] { ++callbacks; }).on_kill([&] { ++callbacks; });
  step(0.5f);
  Object::destroy_immediate(o);
  // Goes past the tween's planned end, so a tween that had survived its target would complete here
  // and raise the counter.
  step(1);
  EXPECT_FALSE(tw.is_active());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(TweenManager::instance().active_count(), 0u);
}

}  // namespace
}  // namespace engine::test
