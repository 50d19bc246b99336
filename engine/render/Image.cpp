/*
 * Keeps pixels in one flat byte array, row by row; reads and writes of one pixel check bounds,
 * then compute its offset: in a 10-wide image, (3, 2) starts at byte 92.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255.f)); }
}  // namespace

Rgba8 Rgba8::from_color(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

Image::Image(int width, int height, Rgba8 fill_pixel)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Widening before the multiplication keeps large sizes from overflowing int.
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  fill(fill_pixel);
}

Rgba8 Image::get_pixel(int x, int y) const {
  if (!contains(x, y)) return {};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Rgba8 c) {
  if (!contains(x, y)) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::fill(Rgba8 c) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

}  // namespace engine
