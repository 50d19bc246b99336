/*
 * Tests points against a circle and gives its bounds in world space, both from the same centre and
 * scaled radius.
 */
#include "engine/input/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float CircleCollider2D::world_radius() const {
  Vector3 s = transform()->lossy_scale();
  // Radius 0.5 at scale (-2, 1) gives 1, as mirroring is ignored.
  return radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider2D::overlap_point(Vector2 world) const {
  Vector2 c = world_center();
  float r = world_radius();
  float dx = world.x - c.x, dy = world.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

Rect CircleCollider2D::world_bounds() const {
  Vector2 c = world_center();
  float r = world_radius();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
