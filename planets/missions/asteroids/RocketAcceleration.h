#pragma once

#include "engine/core/Component.h"

namespace AsteroidMinigame {

// A developer's button: it writes the running mission's timer to the log and changes nothing.
class RocketAcceleration : public engine::Component {
  ENGINE_COMPONENT(RocketAcceleration, "AsteroidMinigame.RocketAcceleration")

 public:
  // The "DeveloperControls" setting shows it; players never see it.
  static bool IsShown();
  void OnClick();
};

}  // namespace AsteroidMinigame
