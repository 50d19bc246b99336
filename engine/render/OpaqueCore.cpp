/*
 * Finds the smallest even inset at which a picture is fully opaque, and tests whether the texels a
 * quad samples stay inside that area. The search relies on order: once one inset is opaque, each
 * deeper one is too.
 */
#include "engine/render/OpaqueCore.h"

#include <algorithm>

namespace engine {

namespace {

bool opaque_inset(const Image& image, int d) {
  const auto& bytes = image.bytes();
  const int w = image.width();
  for (int y = d; y < image.height() - d; ++y)
    for (int x = d; x < w - d; ++x)
      if (bytes[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 255) return false;
  return true;
}

}  // namespace

Rect OpaqueCore::find(const Image& image) {
  if (image.empty()) return {};
  // The deepest inset that still leaves a pixel: a 5x4 image gives (4 - 1) / 2 = 1, leaving 3x2.
  // If even that holds a pixel with alpha below 255, no inset can pass.
  const int most = (std::min(image.width(), image.height()) - 1) / 2;
  if (!opaque_inset(image, most)) return {};
  // An inset rectangle lies inside every smaller inset, so the first opaque inset is found by halving.
  int lo = 0, hi = most;
  // Insets below lo have failed and hi is known to be opaque, so the loop ends on the smallest
  // opaque inset.
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (opaque_inset(image, mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  const float d = static_cast<float>(lo);
  return {d, d, image.width() - 2 * d, image.height() - 2 * d};
}

bool OpaqueCore::covers(const Rect& core, const Rect& source, int width, int height) {
  if (core.width <= 0 || core.height <= 0) return false;
  Rect s = source.width > 0 && source.height > 0 ? source : Rect{0, 0, float(width), float(height)};
  const float x0 = std::max(s.x - 1, 0.f), y0 = std::max(s.y - 1, 0.f);
  const float x1 = std::min(s.x_max() + 1, float(width)), y1 = std::min(s.y_max() + 1, float(height));
  return x0 >= core.x && y0 >= core.y && x1 <= core.x_max() && y1 <= core.y_max();
}

}  // namespace engine
