/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value, and the lookup
 * between eases and their names. Rules shared by all curves are tested by looping over the enum,
 * while known points, overshoot and flashing get tests of their own.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Must name the last enumerator: the loops run from 0 up to it, so an ease added after it would go
// untested, and the numbering may have no gaps.
constexpr Ease kLast = Ease::InOutFlash;

TEST(EaseTest, EveryEaseMapsZeroToZeroAndOneToOne) {
  for (int i = 0; i <= int(kLast); ++i) {
    Ease e = Ease(i);
    SCOPED_TRACE(std::string(ease_name(e)));
    EXPECT_NEAR(evaluate_ease(e, 0), 0, 1e-6);
    EXPECT_NEAR(evaluate_ease(e, 1), 1, 1e-6);
    // Out of range input is clamped, NaN counts as the start.
    EXPECT_EQ(evaluate_ease(e, -0.5f), 0);
    // Exact, unlike the checks at 0 and 1 above: input beyond the ends must give the end value
    // itself, without rounding error.
    EXPECT_EQ(evaluate_ease(e, 2.f), 1);
    EXPECT_EQ(evaluate_ease(e, std::nanf("")), 0);
    // Near the ends the curve is continuous with the end points.
    EXPECT_NEAR(evaluate_ease(e, 1e-4f), 0, 0.02);
    // The tolerance leaves room for steep curves: sqrt(1 - (1 - t)^2) is already 0.014 at t =
    // 0.0001.
    EXPECT_NEAR(evaluate_ease(e, 1 - 1e-4f), 1, 0.02);
  }
}

// The expected values follow from the usual formulas. InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875,
// and InExpo at 0.5 is 2^-5 = 0.03125.
TEST(EaseTest, MidValues) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::InOutFlash, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ease_name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(evaluate_ease(c.ease, c.t), c.expected, 1e-4);
  }
}

TEST(EaseTest, BackAndElasticOvershoot) {
  EXPECT_GT(evaluate_ease(Ease::OutBack, 0.6f), 1.f);
  EXPECT_LT(evaluate_ease(Ease::InBack, 0.3f), 0.f);
  float low = 1, high = 0;
  // Scans the curve for its peak, so the test does not depend on where exactly the swing lies.
  for (int i = 1; i < 100; ++i) {
    float v = evaluate_ease(Ease::OutElastic, float(i) / 100);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_GT(high, 1.f);
}

TEST(EaseTest, FlashRunsToTheEndAndBackAndStaysInRange) {
  for (Ease e : {Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    SCOPED_TRACE(std::string(ease_name(e)));
    // Counts turns from rising to falling. If kFlashCount were 4, InFlash and OutFlash would need
    // 3 turns and InOutFlash 6.
    int rises = 0;
    float prev = 0;
    bool rising = true;
    for (int i = 1; i <= 1000; ++i) {
      float v = evaluate_ease(e, float(i) / 1000);
      EXPECT_GE(v, -1e-6f);
      EXPECT_LE(v, 1 + 1e-6f);
      // The margin of 1e-6 keeps rounding noise on flat stretches from counting as a turn.
      if (rising && v < prev - 1e-6f) {
        ++rises;
        rising = false;
      } else if (!rising && v > prev + 1e-6f) {
        rising = true;
      }
      prev = v;
    }
    // Every turn from rising to falling is one flash before the last run to the end.
    EXPECT_EQ(rises + 1, e == Ease::InOutFlash ? 2 * kFlashCount - 1 : kFlashCount);
  }
  // Out flashes at full size first, so it reaches near the end early on.
  EXPECT_GT(evaluate_ease(Ease::OutFlash, 0.2f), 0.5f);
}

TEST(EaseTest, NamesRoundTrip) {
  for (int i = 0; i <= int(kLast); ++i) {
    Ease e = Ease(i);
    auto back = ease_from_name(ease_name(e));
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(back.has_value()) << ease_name(e);
    EXPECT_EQ(*back, e);
  }
  EXPECT_EQ(ease_from_name("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(ease_from_name("InOutSine"), Ease::InOutSine);
  // Names are case-sensitive, and an unknown or empty one gives no value instead of a default
  // ease.
  EXPECT_EQ(ease_from_name("outquad"), std::nullopt);
  EXPECT_EQ(ease_from_name(""), std::nullopt);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
