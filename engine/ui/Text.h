#pragma once

#include <string>

#include "engine/render/TextAlign.h"
#include "engine/ui/Graphic.h"

namespace engine {

// UI text laid out in its rect. font_size is in canvas units, so it grows with the scale
// factor like everything else on the canvas.
class Text : public Graphic {
  ENGINE_COMPONENT(Text, "Engine.UI.Text")
  ENGINE_CLONEABLE(Text)

 public:
  Text() { color = Color::black(); }
  Text(const Text&) = default;

  std::string text;
  float font_size = 14;
  TextAlign alignment = TextAlign::Left;
  TextVerticalAlign vertical_alignment = TextVerticalAlign::Top;
  bool rich_text = true;
  bool wrap = true;  // break lines at the rect's width
  // Above 0: a text too big for its rect is drawn smaller, down to this size, before it overflows.
  float min_font_size = 0;
  // A rim round the glyphs (transparent: none).
  Color outline{0, 0, 0, 0};

  const std::string& get_text() const { return text; }
  void set_text(std::string t) { text = std::move(t); }

  // Size the whole text needs unwrapped, in canvas units.
  Vector2 preferred_size() const;
  // Height it needs when wrapped at `width`.
  float preferred_height(float width) const;

  // The size the text is drawn at in its rect: font_size, or less when min_font_size lets it shrink to fit.
  float fitted_font_size() const;
  // The text as its canvas draws it: its box on the screen, its size in pixels (no colour yet).
  TextItem screen_item(const Canvas& canvas) const;

  void emit(DrawList& out, const UiDrawContext& ctx) const override;

 private:
  // Screen pixels per canvas unit where the text is drawn (1 off a canvas).
  float drawn_scale() const;
  // The last fit, kept while the text, its sizes and its rect stay the same (it is asked every frame).
  struct Fit {
    std::string text;
    float font_size = 0, min_font_size = 0;
    Vector2 rect;
    float fitted = 0;
  };
  mutable Fit fit_;
};

}  // namespace engine
