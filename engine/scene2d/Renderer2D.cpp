/*
 * Tests a renderer's world bounds against the camera's view rectangle, where edges that merely
 * touch still count as visible.
 */
#include "engine/scene2d/Renderer2D.h"

#include "engine/scene2d/Camera.h"

namespace engine {

bool Renderer2D::world_bounds(Rect& /*out*/) const { return false; }

bool Renderer2D::is_visible(const Camera& camera) const {
  Rect b;
  if (!world_bounds(b)) return true;
  Rect v = camera.world_rect();
  return b.x <= v.x_max() && b.x_max() >= v.x && b.y <= v.y_max() && b.y_max() >= v.y;
}

}  // namespace engine
