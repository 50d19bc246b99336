/*
 * Paints a round face whose colours, eye spacing and mouth come from one hash of the id.
 * AvatarPicture takes its choices from separate parts of the hash, then visits each pixel once and
 * layers disc, face and ink features in that order, so a later layer covers an earlier one. Cover
 * turns a signed distance in pixels into a coverage from 0 to 1, and Blend mixes the colour in by
 * that much.
 */
#include "platform/AvatarPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// FNV-1a over the bytes. Changing a constant or the order of the two steps would give existing ids
// a different picture.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// HSV to RGB, with h expected in 0 to 1. For h = 0.5, h * 6 is 3, so x equals c and case 3 sets
// green and blue alike: cyan.
engine::Color Hue(float h, float s, float v) {
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(h * 6, 2.f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h * 6) % 6) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

// Covers with a pixel of soft edge.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

void Blend(engine::Image& image, int x, int y, engine::Color color, float amount) {
  if (amount <= 0) return;
  engine::Color under = image.get_color(x, y);
  const float a = amount * color.a;
  // Alpha keeps the larger value, so a soft edge drawn over the opaque disc leaves no hole in it.
  image.set_color(x, y,
                  {under.r + (color.r - under.r) * a, under.g + (color.g - under.g) * a,
                   under.b + (color.b - under.b) * a, std::max(under.a, a)});
}

}  // namespace

engine::Image AvatarPicture(std::string_view id, int size) {
  const std::uint32_t h = Hash(id);
  const engine::Color back = Hue(static_cast<float>(h % 360) / 360.f, 0.45f, 0.95f);
  const engine::Color skin = Hue(static_cast<float>((h >> 9) % 360) / 360.f, 0.35f, 1.0f);
  const engine::Color ink{0.2f, 0.15f, 0.3f, 1};
  // The remainder is 0 to 4, so the gap runs from 0.14 to 0.20; times 1.6 below, each eye sits
  // 0.224 to 0.32 from the middle.
  const float eyeGap = 0.14f + static_cast<float>((h >> 18) % 5) * 0.015f;
  const bool smile = ((h >> 23) & 1) == 0;
  engine::Image image(size, size);
  const float half = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Units of the picture's half size, y up.
      const float px = (static_cast<float>(x) + 0.5f - half) / half;
      const float py = (half - static_cast<float>(y) - 0.5f) / half;
      // Distances are in half sizes; multiplying by this turns them into pixels, which keeps the
      // soft edge one pixel wide at any picture size.
      const float unit = half;
      Blend(image, x, y, back, Cover((std::hypot(px, py) - 0.98f) * unit));
      Blend(image, x, y, skin, Cover((std::hypot(px, (py + 0.02f) * 1.05f) - 0.62f) * unit));
      for (float side : {-1.f, 1.f})
        Blend(image, x, y, ink, Cover((std::hypot(px - side * eyeGap * 1.6f, py - 0.12f) - 0.09f) * unit));
      // The mouth: a ring's lower (or, frowning less, flatter) part.
      const float mouth = std::fabs(std::hypot(px, py + (smile ? 0.05f : 0.45f)) - (smile ? 0.3f : 0.55f)) - 0.035f;
      const bool below = smile ? py < -0.12f : (py < -0.2f && py > -0.3f);
      if (below && std::fabs(px) < 0.3f) Blend(image, x, y, ink, Cover(mouth * unit));
    }
  }
  return image;
}

}  // namespace platform
