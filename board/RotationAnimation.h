#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// Turns its object from 0 to targetAngle degrees about z, over and over, while it is shown.
class RotationAnimation : public engine::Component {
  ENGINE_COMPONENT(RotationAnimation, "GuiScripts.RotationAnimation")

 public:
  float timeRotation = 1;
  float targetAngle = 360;

  void on_enable() override;
  void on_disable() override { rotationTween.kill(); }
  void on_destroy() override { rotationTween.kill(); }

 private:
  engine::Tween rotationTween;
};
