/*
 * Hands the sprite, its tint and its flips to world_quad, which does the geometry for both drawing
 * and bounds.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/WorldQuad.h"

namespace engine {

Vector2 SpriteRenderer::world_size() const { return world_quad::world_size(sprite_, *transform()); }

void SpriteRenderer::emit(DrawList& out, const Camera& camera, float inherited_alpha) const {
  world_quad::emit_sprite(out, camera, *transform(), sprite_, color_.with_alpha(color_.a * inherited_alpha), flip_x_,
                          flip_y_);
}

bool SpriteRenderer::world_bounds(Rect& out) const {
  // Without a valid texture emit_sprite() draws nothing, so there are no bounds to report either.
  if (!has_sprite()) return false;
  out = world_quad::bounds(sprite_, *transform(), flip_x_, flip_y_);
  return true;
}

}  // namespace engine
