#pragma once

#include <string>

#include "engine/render/TextAlign.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

// Text placed in the world. font_size is in world units (the line's font size, so the
// text zooms with the camera like sprites do); box_size is the text box in world units,
// centred on the object: zero keeps the text on one line around the position (its
// alignment still picks which side the text grows from); a box width wraps the lines.
class TextMesh : public Renderer2D {
  ENGINE_COMPONENT(TextMesh, "Engine.TextMesh")
  ENGINE_CLONEABLE(TextMesh)

 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}
  TextMesh(const TextMesh&) = default;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  float font_size() const { return font_size_; }
  void set_font_size(float world_units) { font_size_ = world_units; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  TextAlign alignment() const { return align_; }
  void set_alignment(TextAlign align) { align_ = align; }
  TextVerticalAlign vertical_alignment() const { return vertical_align_; }
  void set_vertical_alignment(TextVerticalAlign align) { vertical_align_ = align; }
  Vector2 box_size() const { return box_size_; }
  void set_box_size(Vector2 world_units) { box_size_ = world_units; }
  // <color=#RRGGBB> tags; on by default.
  bool rich_text() const { return rich_text_; }
  void set_rich_text(bool on) { rich_text_ = on; }
  // A rim round the glyphs (transparent: none), so the text reads on light and dark ground alike.
  Color outline() const { return outline_; }
  void set_outline(Color color) { outline_ = color; }

  void emit(DrawList& out, const Camera& camera, float inherited_alpha) const override;
  bool world_bounds(Rect& out) const override;

 private:
  std::string text_;
  float font_size_ = 0.5f;
  Color color_ = Color::white();
  TextAlign align_ = TextAlign::Center;
  TextVerticalAlign vertical_align_ = TextVerticalAlign::Middle;
  Vector2 box_size_{};
  bool rich_text_ = true;
  Color outline_{0, 0, 0, 0};
};

}  // namespace engine
