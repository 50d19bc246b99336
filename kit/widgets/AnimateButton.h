#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Sequence.h"

// The press of a button: the tap sound and a squash (wider, flatter in 0.1 s) that bounces back in 0.5 s. A
// press while the squash still plays is ignored. Put it on the object the touch hits, below the button.
class AnimateButton : public engine::Component, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(AnimateButton, "GuiScripts.AnimateButton")

 public:
  static constexpr float SquashX = 1.1f;
  static constexpr float SquashY = 0.8f;
  static constexpr float SquashTime = 0.1f;
  static constexpr float BackTime = 0.5f;

  void on_pointer_down(engine::PointerEventData& data) override;
  // The same press from code, when the object is shown.
  void HardStartAnimation();
  void on_destroy() override;

 private:
  void Play();

  engine::Vector3 initialScale{0, 0, 0};
  engine::Sequence sequence;
};
