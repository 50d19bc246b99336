#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Point queries against the enabled colliders on active objects.
class Physics2D {
 public:
  // Every collider under the point, front-most first. Front = drawn later: by the
  // object's Renderer2D sorting layer and order when it has one (none sorts as
  // "Default", order 0), then by hierarchy order (later in the scene is in front).
  static std::vector<Collider2D*> raycast_all(Vector2 world);
  // The front-most collider under the point, or null.
  static Collider2D* overlap_point(Vector2 world);
};

}  // namespace engine
