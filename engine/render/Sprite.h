#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture. `rect` is in texture pixels from the top-left corner (as Image
// stores rows); a zero-sized rect means the whole texture. `pivot` is 0..1 from the
// sprite's bottom-left, as world and screen space run y up.
struct Sprite {
  // The 9-slice border in texture pixels: corners keep their size, edges stretch one way, the middle both.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const Border&) const = default;
  };

  Texture texture{};
  Rect rect{};
  Vector2 pivot{0.5f, 0.5f};
  float pixels_per_unit = 100.f;
  Border border{};

  static Sprite create(Texture texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100.f) {
    return Sprite{std::move(texture), rect, pivot, pixels_per_unit};
  }

  // The rect with a zero size resolved to the whole texture.
  Rect pixel_rect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  }
  Vector2 size_in_pixels() const {
    Rect r = pixel_rect();
    return {r.width, r.height};
  }
  Vector2 size_in_units() const { return size_in_pixels() / (pixels_per_unit > 0 ? pixels_per_unit : 1.f); }
};

}  // namespace engine
