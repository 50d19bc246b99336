#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// Hides its object `time` seconds after each showing.
class HideAfterDelay : public engine::Component {
  ENGINE_COMPONENT(HideAfterDelay, "GuiScripts.HideAfterDelay")

 public:
  float time = 1;

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Tween pending;
};
