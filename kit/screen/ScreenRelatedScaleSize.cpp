/*
 * Multiplies the object's starting scale by the base aspect over the screen's aspect.
 */
#include "kit/screen/ScreenRelatedScaleSize.h"

#include "engine/core/Transform.h"
#include "engine/render/Display.h"

float ScreenRelatedScaleSize::Factor(engine::Vector2 baseScreen, engine::Vector2 screen) {
  if (baseScreen.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // With a base of 320 x 480, a 400 x 800 screen gives 0.667 / 0.5, about 1.33.
  return (baseScreen.x / baseScreen.y) / (screen.x / screen.y);
}

void ScreenRelatedScaleSize::awake() {
  // Kept once, so repeated Resize calls do not compound the factor.
  const engine::Vector3 scale = transform()->local_scale();
  baseScale = {scale.x, scale.y};
  Resize();
}

void ScreenRelatedScaleSize::Resize() {
  actualScreenSize = engine::Display::screen_size();
  const float f = Factor(baseScreenSize, actualScreenSize);
  transform()->set_local_scale({baseScale.x * f, baseScale.y * f, 1});
}
