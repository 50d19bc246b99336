/*
 * Decides from the main camera alone whether colliders can be picked.
 */
#include "engine/input/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"

namespace engine {

bool Physics2DRaycaster::physics_picking_enabled() {
  Camera* camera = Camera::main();
  if (!camera) return false;  // nothing to look through
  auto* raycaster = camera->game_object()->get_component<Physics2DRaycaster>();
  // A camera without this component still picks; a disabled one blocks it.
  return !raycaster || raycaster->is_active_and_enabled();
}

}  // namespace engine
