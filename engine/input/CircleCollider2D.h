#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A circle; the world radius uses the larger of the object's |x| and |y| scale.
class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D, "Engine.CircleCollider2D")
  ENGINE_CLONEABLE(CircleCollider2D)

 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float r) : radius(r) {}
  CircleCollider2D(const CircleCollider2D&) = default;

  float radius = 0.5f;

  float world_radius() const;
  bool overlap_point(Vector2 world) const override;
  Rect world_bounds() const override;
};

}  // namespace engine
