#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// Base of the 2D shapes the physics raycaster picks. There is no simulation:
// colliders only answer point tests against their world shape.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Shape centre relative to the object, in local units (scaled with the object).
  Vector2 offset{};

  // Whether the world point lies inside the world shape (edges count).
  virtual bool overlap_point(Vector2 world) const = 0;
  // Axis-aligned world box around the shape.
  virtual Rect world_bounds() const = 0;
  // The offset taken through the object's transform.
  Vector2 world_center() const;

  // Every collider alive, in creation order (disabled ones included).
  static const std::vector<Collider2D*>& all();

 protected:
  Collider2D();
  Collider2D(const Collider2D& other);
};

}  // namespace engine
