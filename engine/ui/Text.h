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

  const std::string& get_text() const { return text; }
  void set_text(std::string t) { text = std::move(t); }

  // Size the whole text needs unwrapped, in canvas units.
  Vector2 preferred_size() const;
  // Height it needs when wrapped at `width`.
  float preferred_height(float width) const;

  void emit(DrawList& out, const UiDrawContext& ctx) const override;
};

}  // namespace engine
