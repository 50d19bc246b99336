#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

// A filled bar with a shine over its fill that flares while it fills.
class ProgressBar : public engine::Component {
  ENGINE_COMPONENT(ProgressBar, "GuiScripts.ProgressBar")

 public:
  engine::Handle<engine::ui::Image> fillImage;
  engine::Handle<engine::ui::Image> shineFillImage;
  float value = 0;
  bool showShineFill = false;
  float shineAlpha = 0;

  void SetFillAmount(float target);
  // Fills to target in `time`; callBack runs when the shine's fill ends.
  void StartFilling(float target, float time, bool withShine, std::function<void()> callBack = {});
  // Jumps a running fill to its end.
  void StopFilling();
  bool IsFilling() const { return filling.is_active(); }
  void on_destroy() override { filling.kill(); }

 private:
  engine::Sequence filling;
};
