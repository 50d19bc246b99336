#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A bar whose fill is a rectangle as wide as the full-bar reference times the value (the fill's art stretches
// rather than being cut).
class ScalingProgressBar : public engine::Component {
  ENGINE_COMPONENT(ScalingProgressBar, "GuiScripts.ScalingProgressBar")

 public:
  engine::Handle<engine::ui::Image> fillImage;
  // The full bar's rectangle.
  engine::Handle<engine::RectTransform> fullFillExample;
  engine::Handle<engine::RectTransform> fillImageRect;
  float width = 0;
  float value = 0;

  void awake() override { Init(); }
  void on_enable() override { SetNewAmmount(value); }
  void Init();
  // The fill is width × (1 − value) narrower than the reference.
  void SetNewAmmount(float value);
};
