#pragma once

#include "engine/core/Component.h"

// A spinner that turns in visible 40-degree steps, one every `speed` seconds, while it is shown.
class LoadingAnimation : public engine::Component {
  ENGINE_COMPONENT(LoadingAnimation, "GuiScripts.LoadingAnimation")

 public:
  static constexpr float Step = 40;
  float speed = 1;

  void on_enable() override;
  void on_disable() override { stop_all_routines(); }
};
