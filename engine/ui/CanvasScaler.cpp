#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::scale_factor_for(Vector2 pixels) const {
  if (scale_mode == ScaleMode::ConstantPixelSize) return constant_scale_factor;
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return 1;
  // Blending in log space keeps 2x wider and 2x taller from averaging to more than 2x.
  float w = std::log2(pixels.x / reference_resolution.x);
  float h = std::log2(pixels.y / reference_resolution.y);
  return std::exp2(math::lerp(w, h, match_width_or_height));
}

}  // namespace engine
