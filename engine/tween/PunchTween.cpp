/*
 * Adds a fading sine wave to the captured start; under the Linear ease set here t is plain time,
 * so swings are evenly spaced and fade at a steady rate.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {
  ease = Ease::Linear;
}

Vector3 PunchTween::offset_at(Vector3 punch, int vibrato, float elasticity, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float wave = std::sin(2 * math::kPi * float(std::max(1, vibrato)) * t);
  // With vibrato 2 the first peak, at t = 0.125, is 0.875 of punch; the backswing at t = 0.375 is
  // 0.625 times elasticity.
  if (wave < 0) wave *= elasticity;
  return punch * (wave * (1 - t));
}

void PunchTween::capture() { start_ = getter_ ? getter_() : Vector3{}; }

void PunchTween::apply(float eased, int loop) {
  (void)loop;
  if (setter_) setter_(start_ + offset_at(punch_, vibrato_, elasticity_, eased));
}

}  // namespace engine
