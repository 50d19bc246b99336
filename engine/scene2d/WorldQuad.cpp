/*
 * Works out size, placement, mirroring and bounds for a sprite hung from a transform. world_size()
 * drops the sign of the scale, and emit_sprite() and bounds() each bring it back as a flip, so
 * both mirror by the same rule.
 */
#include "engine/scene2d/WorldQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"

namespace engine::world_quad {

Vector2 world_size(const Sprite& sprite, const Transform& transform) {
  Vector2 units = sprite.size_in_units();
  Vector3 s = transform.lossy_scale();
  return {units.x * std::fabs(s.x), units.y * std::fabs(s.y)};
}

void emit_sprite(DrawList& out, const Camera& camera, const Transform& transform, const Sprite& sprite, Color color,
                 bool flip_x, bool flip_y) {
  if (!sprite.texture.valid() || color.a <= 0) return;
  Vector3 s = transform.lossy_scale();
  Vector2 size = world_size(sprite, transform) * camera.pixels_per_unit();
  if (size.x <= 0 || size.y <= 0) return;
  Vector2 at = camera.world_to_screen(transform.position()).xy();
  // Here != acts as exclusive or: a flip on an axis with negative scale cancels out.
  out.add_sprite(sprite, at, size, transform.rotation_z(), color, flip_x != (s.x < 0), flip_y != (s.y < 0));
}

Rect bounds(const Sprite& sprite, const Transform& transform, bool flip_x, bool flip_y) {
  Vector3 s = transform.lossy_scale();
  Vector2 size = world_size(sprite, transform);
  Vector2 pivot = sprite.pivot;
  // Mirroring happens about the pivot, so the pivot changes sides: 0.2 becomes 0.8, and the quad
  // then spans -0.8 to 0.2 of its width.
  if (flip_x != (s.x < 0)) pivot.x = 1 - pivot.x;
  if (flip_y != (s.y < 0)) pivot.y = 1 - pivot.y;
  Vector2 corners[4] = {{-pivot.x * size.x, -pivot.y * size.y},
                        {(1 - pivot.x) * size.x, -pivot.y * size.y},
                        {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y},
                        {-pivot.x * size.x, (1 - pivot.y) * size.y}};
  float r = transform.rotation_z() * math::kDeg2Rad;
  float c = std::cos(r), sn = std::sin(r);
  Vector2 p = transform.position().xy();
  // Extremes that the first corner replaces, whatever its position within that range.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 k : corners) {
    // Corners are relative to the pivot, so each is rotated first and then moved to the object's
    // position. A centred 2 by 1 sprite turned 90 degrees gets bounds of 1 by 2.
    Vector2 w{p.x + k.x * c - k.y * sn, p.y + k.x * sn + k.y * c};
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::world_quad
