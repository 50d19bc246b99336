#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

// A video button that pulses: from 0.95 up to 1.08 and back, then up to 1.0 and back, then a rest, for ever.
class AdsAnimationButton : public engine::Component {
  ENGINE_COMPONENT(AdsAnimationButton, "AdsAnimationButton")

 public:
  static constexpr float Rest = 0.95f;
  static constexpr float High = 1.08f;
  static constexpr float Low = 1.0f;
  static constexpr float HalfCycle = 0.15f;
  static constexpr float Pause = 0.4f;

  void start() override;
  void on_destroy() override;

 private:
  engine::Sequence sequence;
};
