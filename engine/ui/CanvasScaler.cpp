#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Every canvas asks each frame with the same few inputs; the factor is theirs alone, so the last answers are kept.
struct Blend {
  Vector2 pixels, reference;
  float match = 0, factor = 0;
};
constexpr std::size_t kKeptBlends = 8;
struct KeptBlends {
  Blend blends[kKeptBlends];
  std::size_t count = 0, next = 0;
};
KeptBlends& kept_blends() {
  static KeptBlends kept;
  return kept;
}

}  // namespace

float CanvasScaler::scale_factor_for(Vector2 pixels) const {
  if (scale_mode == ScaleMode::ConstantPixelSize) return constant_scale_factor;
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return 1;
  KeptBlends& kept = kept_blends();
  for (std::size_t i = 0; i < kept.count; ++i) {
    const Blend& b = kept.blends[i];
    if (b.pixels == pixels && b.reference == reference_resolution && b.match == match_width_or_height) return b.factor;
  }
  // Blending in log space keeps 2x wider and 2x taller from averaging to more than 2x.
  float w = std::log2(pixels.x / reference_resolution.x);
  float h = std::log2(pixels.y / reference_resolution.y);
  float factor = std::exp2(math::lerp(w, h, match_width_or_height));
  kept.blends[kept.next] = {pixels, reference_resolution, match_width_or_height, factor};
  kept.next = (kept.next + 1) % kKeptBlends;
  kept.count = std::max(kept.count, kept.next == 0 ? kKeptBlends : kept.next);
  return factor;
}

}  // namespace engine
