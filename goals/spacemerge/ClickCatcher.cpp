/*
 * Converts a click's screen position to world space for the one registered callback; without a
 * callback or a main camera the click is dropped.
 */
#include "goals/spacemerge/ClickCatcher.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene2d/Camera.h"

namespace SpaceMergeMinigame {

void ClickCatcher::on_pointer_click(engine::PointerEventData& data) {
  if (!onClick) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->screen_to_world({data.position.x, data.position.y, 0});
  // The camera's depth is discarded, so the point lies on z = 0.
  onClick({world.x, world.y, 0});
}

}  // namespace SpaceMergeMinigame
