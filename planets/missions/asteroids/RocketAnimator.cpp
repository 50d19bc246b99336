/*
 * Moves the rocket between its flying and standing places and scales its flames. Enable only moves
 * the rocket: flames that Disable shrank to nothing stay so until the next SetSpeed.
 */
#include "planets/missions/asteroids/RocketAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/services/Random.h"

namespace AsteroidMinigame {

void RocketAnimator::Enable() {
  if (rocketTransform) rocketTransform->set_anchored_position(FlyingAt);
}

void RocketAnimator::Disable() {
  for (auto& fire : fireImages)
    if (fire) fire->transform()->set_local_scale({0, 0, 0});
  if (rocketTransform) rocketTransform->set_anchored_position(StandingAt);
}

void RocketAnimator::SetSpeed(float speed) {
  engine::Random& random = engine::Random::instance();
  // Each flame draws its own flicker; at speed 1 the heights fall between 1.4 and 1.5.
  for (auto& fire : fireImages)
    if (fire) fire->transform()->set_local_scale({1, speed * 0.8f + 0.6f + random.range(0.f, 0.1f), 1});
}

}  // namespace AsteroidMinigame
