/*
 * Maps a progress fraction to an eased fraction and translates curves to and from their names.
 * evaluate_ease settles the ends itself and hands only what lies strictly between 0 and 1 to the
 * formulas, so their rounding cannot leave a finished tween slightly off. An Out curve is its In
 * curve turned by half a turn, 1 - in(1 - t), and the InOut curves join two half-size pieces at
 * 0.5. The functions keep no state, so tweens can share a curve freely.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets how far Back overshoots: with this value InBack dips to about -0.1 near t = 0.42 before it
// climbs.
constexpr float kBack = 1.70158f;
// InOutBack plays each half at half height, so it needs a larger constant to keep its dip near
// -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola. Since d * d equals n, the first arc reaches 1 at t = 1 / d, and the
// added constants let each later arc touch 1 at both edges: the second falls to 0.75 at t = 1.5 /
// d. Changing n or d alone breaks the joins.
float out_bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Runs 0 -> 1 kFlashCount times (ending at 1), the swings shrinking towards the end.
float out_flash(float t) {
  // Five half turns for three flashes: an odd number, so the cosine ends on -1 and swing on 1.
  constexpr float half_turns = 2 * kFlashCount - 1;
  float swing = (1 - std::cos(half_turns * math::kPi * t)) / 2;
  // A weighted average of swing and t, so it stays in 0..1. At t = 0.2 swing is 1 and the result
  // 0.84; at t = 0.4 swing is 0 and the result 0.16.
  return t + (swing - t) * (1 - t);
}

float in_flash(float t) { return 1 - out_flash(1 - t); }

float raw(Ease ease, float t) {
  using math::kPi;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Both halves give 0.5 in the middle. Here and in the higher powers below, -2 * t + 2 runs
    // from 1 down to 0 over the second half.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
    // At 0 the power would give 2^-10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: {
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 3;
      // At t = 1 the sine's argument is -pi / 2, so the wave ends on its crest at 1; one full
      // swing takes 0.3 of t.
      return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 3;
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 4.5f;
      // The halves meet at 0.5, where the sine is -1: 20 * 0.5 - 11.125 is -1.125, a quarter of
      // the 4.5 period.
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce: return 1 - out_bounce(1 - t);
    case Ease::OutBounce: return out_bounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
    case Ease::InFlash: return in_flash(t);
    case Ease::OutFlash: return out_flash(t);
    case Ease::InOutFlash: return t < 0.5f ? in_flash(2 * t) / 2 : 0.5f + out_flash(2 * t - 1) / 2;
  }
  return t;
}

// A new curve needs a row here and a higher count, or ease_name reports it as Linear.
constexpr std::array<std::pair<Ease, std::string_view>, 34> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},       {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},         {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},         {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},     {Ease::InOutBounce, "InOutBounce"},
    {Ease::InFlash, "InFlash"},       {Ease::OutFlash, "OutFlash"},       {Ease::InOutFlash, "InOutFlash"},
}};

}  // namespace

float evaluate_ease(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  return raw(ease, t);
}

std::string_view ease_name(Ease ease) {
  for (const auto& [e, name] : kNames)
    if (e == ease) return name;
  return "Linear";
}

std::optional<Ease> ease_from_name(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace engine
