#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

// Fits the map's backdrop to the screen's shape once, when it starts: wider than 9:16 it grows with the width;
// narrower, it grows only on a canvas and the space rectangle moves sideways by what its pivot's side gained, so
// that its centre stays where it was.
class SpaceResizer : public engine::Component {
  ENGINE_COMPONENT(SpaceResizer, "SpaceResizer")

 public:
  static constexpr float ReferenceAspect = 0.5625f;  // 9:16

  bool onCanvas = false;
  float defaultSize = 0.53f;
  engine::Handle<engine::RectTransform> spaceTransform;

  // The scale for a screen of aspect width / height, and the sideways shift of a space rectangle that wide, scaled
  // about a pivot at `pivotX` (0 left .. 1 right) of its width.
  static float ScaleFor(float aspect, float defaultSize, bool onCanvas);
  static float ShiftFor(float aspect, float scale, float width, float pivotX);

  void start() override { ResizeBackgroundToScreen(); }
  void ResizeBackgroundToScreen();
};
