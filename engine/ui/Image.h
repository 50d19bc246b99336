#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// engine::Image is the pixel buffer, so the UI graphic lives in engine::ui.
// A sprite stretched over the rect, or a plain rectangle of its colour without one. Sliced images draw
// a sprite with a border in nine parts, so panels and buttons stretch without stretching their corners.
// Filled images show fill_amount of it; radial fills are drawn as a vertical fill from
// the bottom (a pie needs triangles the draw list does not have).
class Image : public Graphic {
  ENGINE_COMPONENT(Image, "Engine.UI.Image")
  ENGINE_CLONEABLE(Image)

 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top.
  enum class FillOrigin { Start = 0, End = 1 };

  Image() = default;
  Image(const Image&) = default;

  std::optional<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fill_method = FillMethod::Horizontal;
  FillOrigin fill_origin = FillOrigin::Start;
  float fill_amount = 1;
  bool preserve_aspect = false;

  float get_fill_amount() const { return fill_amount; }
  void set_fill_amount(float v) { fill_amount = math::clamp01(v); }
  // The sprite's pixel size (e.g. to size the rect like the art).
  void set_native_size();

  void emit(DrawList& out, const UiDrawContext& ctx) const override;
  // The local rect actually drawn: after fill and preserve_aspect.
  Rect drawn_rect() const;
};

}  // namespace engine::ui
