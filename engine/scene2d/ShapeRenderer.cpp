/*
 * Turns a circle or rectangle into a draw command and world bounds. Both paths start from
 * scaled_size(), in world units; emit() then multiplies by the camera's pixels per unit. The
 * object's rotation is never read.
 */
#include "engine/scene2d/ShapeRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/Camera.h"

namespace engine {

Vector2 ShapeRenderer::scaled_size() const {
  Vector3 s = transform()->lossy_scale();
  // A circle takes its diameter from x alone, so uneven scaling keeps it round: size (2, 5) at
  // scale (-3, 1) gives 6 by 6.
  if (shape_ == Shape::Circle) {
    float d = size_.x * std::fabs(s.x);
    return {d, d};
  }
  return {size_.x * std::fabs(s.x), size_.y * std::fabs(s.y)};
}

void ShapeRenderer::emit(DrawList& out, const Camera& camera, float inherited_alpha) const {
  Color c = color_.with_alpha(color_.a * inherited_alpha);
  if (c.a <= 0) return;
  Vector2 size = scaled_size() * camera.pixels_per_unit();
  if (size.x <= 0 || size.y <= 0) return;
  Vector2 at = camera.world_to_screen(transform()->position()).xy();
  if (shape_ == Shape::Circle)
    out.add_circle(at, size.x / 2, c);
  else
    out.add_rect({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}, c);
}

bool ShapeRenderer::world_bounds(Rect& out) const {
  Vector2 size = scaled_size();
  Vector2 p = transform()->position().xy();
  out = {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
  return true;
}

}  // namespace engine
