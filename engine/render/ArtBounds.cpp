#include "engine/render/ArtBounds.h"

#include <algorithm>

namespace engine {

Rect ArtBounds::visible(const Image& image) {
  const auto& bytes = image.bytes();
  const int w = image.width(), h = image.height();
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (bytes[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

std::optional<ArtBounds::Part> ArtBounds::trim(const Rect& source, const Rect& visible, int width, int height,
                                               bool flip_x, bool flip_y) {
  const Rect s = source.width > 0 && source.height > 0 ? source : Rect{0, 0, float(width), float(height)};
  if (s.width <= 0 || s.height <= 0) return std::nullopt;
  // A filtered sample reads the texels next to it, so a texel past the visible box may still tint a pixel.
  const float vx0 = visible.width > 0 ? visible.x - 1 : 0, vy0 = visible.height > 0 ? visible.y - 1 : 0;
  const float vx1 = visible.width > 0 ? visible.x_max() + 1 : 0, vy1 = visible.height > 0 ? visible.y_max() + 1 : 0;
  const float x0 = std::max(s.x, vx0), y0 = std::max(s.y, vy0);
  const float x1 = std::min(s.x_max(), vx1), y1 = std::min(s.y_max(), vy1);
  if (x1 <= x0 || y1 <= y0) return Part{};
  if (x0 <= s.x && y0 <= s.y && x1 >= s.x_max() && y1 >= s.y_max()) return std::nullopt;
  // Fractions of the source across (left to right) and down (top to bottom).
  const float a0 = (x0 - s.x) / s.width, a1 = (x1 - s.x) / s.width;
  const float d0 = (y0 - s.y) / s.height, d1 = (y1 - s.y) / s.height;
  // The quad's left edge shows the source's right when flipped; its bottom edge shows the source's bottom row.
  const float l0 = flip_x ? 1 - a1 : a0, l1 = flip_x ? 1 - a0 : a1;
  const float b0 = flip_y ? d0 : 1 - d1, b1 = flip_y ? d1 : 1 - d0;
  return Part{{x0, y0, x1 - x0, y1 - y0}, {l0, b0, l1 - l0, b1 - b0}};
}

}  // namespace engine
