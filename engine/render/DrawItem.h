#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/TextAlign.h"
#include "engine/render/Texture.h"

namespace engine {

// Draw items are in screen pixels with the origin at the bottom-left and y up (as pointer
// positions and overlay canvases are); rotation is in degrees, counter-clockwise.

struct QuadItem {
  Texture texture{};
  Rect source{};       // texture pixels from the top-left; zero size = whole texture
  Vector2 center{};    // of the unrotated quad
  Vector2 size{};      // pixels
  float rotation = 0;  // around `pivot`
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the quad from its bottom-left
  bool flip_x = false;
  bool flip_y = false;
  Color color = Color::white();  // multiplies the texture, alpha included
};

struct RectItem {
  Rect rect{};
  Color color = Color::white();
};

struct CircleItem {
  Vector2 center{};
  float radius = 0;
  Color color = Color::white();
};

struct TextItem {
  std::string text{};
  float font_size = 16;
  Color color = Color::black();
  TextAlign align = TextAlign::Left;
  TextVerticalAlign vertical_align = TextVerticalAlign::Top;
  Rect box{};
  bool rich_text = true;  // <color=#RRGGBB[AA]>…</color>
  bool wrap = false;      // break lines at the box's width
  // A rim drawn round the glyphs (transparent: none), so the text reads on any background.
  Color outline{0, 0, 0, 0};
};

// Clips the items after it to a rectangle (scroll views) until the matching pop.
struct PushClipItem {
  Rect rect{};
};
struct PopClipItem {};

using DrawItem = std::variant<QuadItem, RectItem, CircleItem, TextItem, PushClipItem, PopClipItem>;

}  // namespace engine
