#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

// The glow behind a collection cell whose diamond waits.
class CreatureGlow : public engine::Component {
  ENGINE_COMPONENT(CreatureGlow, "GuiScripts.CreatureGlow")

 public:
  static constexpr float FadeDelay = 0.2f;
  static constexpr float FadeSeconds = 0.8f;

  // Behind the cell's other parts.
  void ShowGlow();
  // Shrinks away after a moment, then hides.
  void DisableGlow();
  bool IsFading() const { return fade.is_active(); }

  void on_destroy() override { fade.kill(); }

 private:
  engine::Tween fade;
  engine::Vector3 restingScale{1, 1, 1};
  bool scaleTaken = false;
};
