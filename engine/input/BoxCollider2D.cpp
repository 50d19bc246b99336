#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::overlap_point(Vector2 world) const {
  const Transform* t = transform();
  Vector3 s = t->lossy_scale();
  if (s.x == 0 || s.y == 0) return false;  // a flattened box has no inside to hit
  Vector3 local = t->inverse_transform_point({world.x, world.y, t->position().z});
  // A small slack in local units so an exact edge stays inside after the round trip.
  const float eps = 1e-4f;
  return std::abs(local.x - offset.x) <= std::abs(size.x) / 2 + eps &&
         std::abs(local.y - offset.y) <= std::abs(size.y) / 2 + eps;
}

Rect BoxCollider2D::world_bounds() const {
  const Transform* t = transform();
  float hx = size.x / 2, hy = size.y / 2;
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  for (int i = 0; i < 4; ++i) {
    Vector3 p = t->transform_point({offset.x + corners[i][0], offset.y + corners[i][1], 0});
    if (i == 0) {
      min_x = max_x = p.x;
      min_y = max_y = p.y;
    } else {
      min_x = std::min(min_x, p.x);
      max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y);
      max_y = std::max(max_y, p.y);
    }
  }
  return {min_x, min_y, max_x - min_x, max_y - min_y};
}

}  // namespace engine
