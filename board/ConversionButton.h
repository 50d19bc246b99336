#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

enum class TypeConversionButton : int { JellySin = 0, JellyCos = 1, BallSin = 2, BallCos = 3 };

// The wobble that calls the player to a capsule, a creature or a button: its scale swings round a centre on
// real time, jelly-like (the axes out of step) or ball-like (in step).
class ConversionButton : public engine::Component {
  ENGINE_COMPONENT(ConversionButton, "GuiScripts.ConversionButton")

 public:
  TypeConversionButton typeButton = TypeConversionButton::JellySin;
  float Speed = 5;
  float RangeForceX = 0.05f;
  float RangeForceY = 0.05f;
  // -1: the scale the object already has.
  float SizeDefault = 1.05f;
  bool Pause = false;

  void awake() override;
  void update() override;
  // Paused, it rests at the scale it was made with at once, disabled too.
  void SetPause(bool pause) {
    Pause = pause;
    if (pause) transform()->set_local_scale(baseLocalScale);
  }

  // The wobble's scale at real time t.
  engine::Vector3 ScaleAt(double t) const;

 private:
  engine::Vector3 scaleDefault{1, 1, 1};
  engine::Vector3 baseLocalScale{1, 1, 1};
  float newScaleX = 1;
  float newScaley = 1;
};
