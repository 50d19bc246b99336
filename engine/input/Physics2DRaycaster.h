#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Put on a camera object: while enabled, the event system picks 2D colliders
// through that camera. With no raycaster on any camera, physics picking stays on.
class Physics2DRaycaster : public Component {
  ENGINE_COMPONENT(Physics2DRaycaster, "Engine.Physics2DRaycaster")
  ENGINE_CLONEABLE(Physics2DRaycaster)

 public:
  Physics2DRaycaster() = default;
  Physics2DRaycaster(const Physics2DRaycaster&) = default;

  // Whether pointer events may hit colliders: false when every raycaster present
  // is disabled (or on an inactive object).
  static bool physics_picking_enabled();
};

}  // namespace engine
