#include "engine/render/DrawList.h"

namespace engine {

QuadItem& DrawList::add_sprite(const Sprite& sprite, Vector2 position, Vector2 size, float rotation, Color color,
                               bool flip_x, bool flip_y) {
  if (size.x == 0 && size.y == 0) size = sprite.size_in_pixels();
  // The pivot mirrors with the flip so a flipped sprite still hangs from the same point.
  Vector2 pivot{flip_x ? 1 - sprite.pivot.x : sprite.pivot.x, flip_y ? 1 - sprite.pivot.y : sprite.pivot.y};
  QuadItem q;
  q.texture = sprite.texture;
  q.source = sprite.rect;
  q.size = size;
  q.center = {position.x + (0.5f - pivot.x) * size.x, position.y + (0.5f - pivot.y) * size.y};
  q.rotation = rotation;
  q.pivot = pivot;
  q.flip_x = flip_x;
  q.flip_y = flip_y;
  q.color = color;
  return add_quad(std::move(q));
}

}  // namespace engine
