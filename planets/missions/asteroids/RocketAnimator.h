#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace AsteroidMinigame {

// The flying rocket and its three flames, which grow with the speed.
class RocketAnimator : public engine::Component {
  ENGINE_COMPONENT(RocketAnimator, "AsteroidMinigame.RocketAnimator")

 public:
  static constexpr engine::Vector2 FlyingAt{0, -184};
  static constexpr engine::Vector2 StandingAt{0, -80};

  engine::Handle<engine::RectTransform> rocketTransform;
  std::vector<engine::Handle<engine::ui::Image>> fireImages;

  void Enable();
  void Disable();
  // Each flame's height: speed x 0.8 + 0.6, with a flicker of up to 0.1.
  void SetSpeed(float speed);
};

}  // namespace AsteroidMinigame
