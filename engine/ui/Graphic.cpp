/*
 * Shared geometry and colour for what a canvas draws. Local rects go through the transform into
 * world space and then through the canvas to the screen, while hit tests take the opposite path.
 * Both directions must use the same canvas for drawing and touches to agree.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rect_transform() const { return game_object()->get_component<RectTransform>(); }

void Graphic::awake() {
  if (!rect_transform()) game_object()->add_component<RectTransform>();
}

Color Graphic::final_color(const UiDrawContext& ctx) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * ctx.alpha};
}

// Testing in local space lets a rotated or scaled graphic be hit by its real shape instead of its
// screen bounds.
bool Graphic::contains_screen_point(Vector2 screen, const Canvas& canvas) const {
  RectTransform* rt = rect_transform();
  if (!rt) return false;
  Vector3 local = transform()->inverse_transform_point(canvas.screen_to_world(screen));
  return rt->rect().contains(local.xy());
}

QuadItem Graphic::textured_quad(const ScreenQuad& q, Texture texture, Rect source, Color color) {
  QuadItem item;
  item.texture = std::move(texture);
  item.source = source;
  item.center = q.center;
  item.size = q.size;
  item.rotation = q.rotation;
  item.flip_x = q.flip_x;
  item.flip_y = q.flip_y;
  item.color = color;
  return item;
}

// Three mapped corners give the size and direction of the edges, and the midpoint of the diagonal
// gives the centre.
Graphic::ScreenQuad Graphic::screen_quad(Rect local, const Canvas& canvas) const {
  const Transform* t = transform();
  auto to_screen = [&](float x, float y) { return canvas.world_to_screen(t->transform_point({x, y, 0})); };
  Vector2 bl = to_screen(local.x, local.y);
  Vector2 tl = to_screen(local.x, local.y_max());
  Vector2 tr = to_screen(local.x_max(), local.y_max());
  Vector2 br = to_screen(local.x_max(), local.y);
  Vector2 right = br - bl, up = tl - bl;
  ScreenQuad q;
  q.center = (bl + tr) * 0.5f;
  q.size = {right.magnitude(), up.magnitude()};
  // A mirrored transform flips the quad; its rotation then follows the flipped x edge.
  bool mirrored = right.x * up.y - right.y * up.x < 0;
  // Mirrored in x, right = (-100, 0) and up = (0, 50) give a cross product of -5000; negating
  // right yields rotation 0 with flip_x.
  Vector2 x_dir = mirrored ? -right : right;
  q.flip_x = mirrored;
  q.rotation = q.size.x > 0 ? std::atan2(x_dir.y, x_dir.x) * math::kRad2Deg : 0.f;
  // Mirrored in y, right = (100, 0) and up = (0, -50) also give -5000, but the negated edge points
  // at 180 degrees, which equals no rotation with flip_y.
  if (mirrored && std::fabs(q.rotation) > 179.99f) {
    // A mirror in y: keep the rotation and flip the other way.
    q.rotation = 0;
    q.flip_x = false;
    q.flip_y = true;
  }
  return q;
}

// Maps a local step of one unit along y and measures its length, so rotation doesn't change the
// result.
float Graphic::screen_scale(const Canvas& canvas) const {
  const Transform* t = transform();
  Vector2 a = canvas.world_to_screen(t->transform_point({0, 0, 0}));
  Vector2 b = canvas.world_to_screen(t->transform_point({0, 1, 0}));
  return (b - a).magnitude();
}

}  // namespace engine
