#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A box of `size` local units around the offset. The point test follows the
// object's rotation and scale (the point is taken into local space);
// world_bounds() is the axis-aligned box around the turned shape.
class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D, "Engine.BoxCollider2D")
  ENGINE_CLONEABLE(BoxCollider2D)

 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 s) : size(s) {}
  BoxCollider2D(const BoxCollider2D&) = default;

  Vector2 size{1, 1};

  bool overlap_point(Vector2 world) const override;
  Rect world_bounds() const override;
};

}  // namespace engine
