/*
 * Scales the backdrop evenly from the screen's aspect, then corrects its sideways position on
 * narrow screens.
 */
#include "planets/SpaceResizer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"

// With size 0.53, an aspect of 0.75 gives 0.53 * 0.75 / 0.5625, about 0.71; on a canvas 0.45 gives
// about 0.66.
float SpaceResizer::ScaleFor(float aspect, float size, bool canvas) {
  if (aspect > ReferenceAspect) return size * aspect / ReferenceAspect;
  if (canvas) return size * ReferenceAspect / aspect;
  return size;
}

// Scale 1.2, width 1000 and pivot 1 give 0.2 * 1000 * 0.5 = 100.
float SpaceResizer::ShiftFor(float aspect, float scale, float width, float pivotX) {
  // A centred pivot keeps the centre in place by itself: shifting it would bare the screen's side.
  return aspect < ReferenceAspect ? (scale - 1) * width * (pivotX - 0.5f) : 0;
}

void SpaceResizer::ResizeBackgroundToScreen() {
  transform()->set_local_scale({1, 1, 1});
  const engine::Vector2 screen = engine::Display::screen_size();
  if (screen.y <= 0) return;
  const float aspect = screen.x / screen.y;
  const float s = ScaleFor(aspect, defaultSize, onCanvas);
  transform()->set_local_scale({s, s, 1});
  if (spaceTransform) {
    const float shift = ShiftFor(aspect, s, spaceTransform->size().x, spaceTransform->pivot().x);
    // Added to the present position, so a repeated call on a narrow screen shifts it again.
    if (shift != 0)
      spaceTransform->set_anchored_position(spaceTransform->anchored_position() + engine::Vector2{shift, 0});
  }
}
