#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Where a graphic is drawn: its canvas (for the world-to-screen mapping) and the alpha
// of the CanvasGroups above it.
struct UiDrawContext {
  const Canvas* canvas = nullptr;
  float alpha = 1;
};

// Base of everything a canvas draws. The colour is the graphic's own; `tint` is set by
// selectables (press and disabled colours) and multiplies it.
class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether pointer hits stop on this graphic ("receives touches").
  bool raycast_target = true;
  Color tint = Color::white();

  float alpha() const { return color.a; }
  void set_alpha(float a) { color.a = a; }

  RectTransform* rect_transform() const;
  // Colour with tint and group alpha applied.
  Color final_color(const UiDrawContext& ctx) const;

  virtual void emit(DrawList& out, const UiDrawContext& ctx) const = 0;
  // Whether a screen point is inside this graphic's rect.
  virtual bool contains_screen_point(Vector2 screen, const Canvas& canvas) const;

  void awake() override;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  struct ScreenQuad {
    Vector2 center, size;
    float rotation = 0;  // degrees counter-clockwise
    bool flip_x = false, flip_y = false;
    bool axis_aligned() const { return rotation > -0.01f && rotation < 0.01f; }
    Rect bounds() const { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
  };
  // A local rect (origin at the pivot) mapped to the screen.
  ScreenQuad screen_quad(Rect local, const Canvas& canvas) const;
  // Screen pixels per canvas unit at this graphic.
  float screen_scale(const Canvas& canvas) const;
  // The texture's source pixels (zero size: all of it) drawn over a screen quad in a colour.
  static QuadItem textured_quad(const ScreenQuad& q, Texture texture, Rect source, Color color);
};

}  // namespace engine
