#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Scales its object for the screen's aspect: as it is on a 2:3 screen, larger on a narrower one, smaller on a
// wider one.
class ScreenRelatedScaleSize : public engine::Component {
  ENGINE_COMPONENT(ScreenRelatedScaleSize, "GuiScripts.ScreenRelatedScaleSize")

 public:
  engine::Vector2 baseScreenSize{320, 480};
  engine::Vector2 actualScreenSize{0, 0};
  float errorKoef = 1;

  void awake() override;
  void Resize();
  // The factor for a screen of that size.
  static float Factor(engine::Vector2 baseScreen, engine::Vector2 screen);

 private:
  engine::Vector2 baseScale{1, 1};
};
