#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// Scales a canvas so a layout made for the reference resolution fits the screen.
class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler, "Engine.UI.CanvasScaler")
  ENGINE_CLONEABLE(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  ScaleMode scale_mode = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_resolution{800, 600};
  // 0 follows the width, 1 the height, in between blends them (in log space).
  float match_width_or_height = 0;
  // ConstantPixelSize only.
  float constant_scale_factor = 1;

  // Scale for a canvas covering `pixels`.
  float scale_factor_for(Vector2 pixels) const;
};

}  // namespace engine
