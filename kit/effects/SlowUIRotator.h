#pragma once

#include "engine/core/Component.h"

// Turns its object a little about z every frame.
class SlowUIRotator : public engine::Component {
  ENGINE_COMPONENT(SlowUIRotator, "GuiScripts.SlowUIRotator")

 public:
  // Degrees a frame.
  float speed = 0.1f;

  void update() override;
};
