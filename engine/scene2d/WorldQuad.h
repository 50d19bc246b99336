#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class Transform;

// Shared by the sprite-like renderers: a sprite hung from a transform, in world units.
namespace world_quad {

// Sprite size in world units with the lossy scale (absolute).
Vector2 world_size(const Sprite& sprite, const Transform& transform);
// Appends the sprite as seen through the camera; negative scales mirror like flips.
void emit_sprite(DrawList& out, const Camera& camera, const Transform& transform, const Sprite& sprite, Color color,
                 bool flip_x, bool flip_y);
// Axis-aligned world bounds of the sprite (rotation included).
Rect bounds(const Sprite& sprite, const Transform& transform, bool flip_x, bool flip_y);

}  // namespace world_quad
}  // namespace engine
