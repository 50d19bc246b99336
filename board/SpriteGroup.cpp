/*
 * Treats the sprites under one object as a group with a common alpha, layer and order. Collect
 * takes the list, and the setters work on that list alone, so sprites added later need another
 * Collect.
 */
#include "board/SpriteGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
void Gather(engine::GameObject& object, std::vector<engine::Handle<engine::SpriteRenderer>>& out) {
  // An inactive object hides its whole subtree from the group.
  if (!object.active_self()) return;
  for (engine::SpriteRenderer* sprite : object.get_components<engine::SpriteRenderer>())
    if (sprite->enabled()) out.emplace_back(sprite);
  engine::Transform& t = object.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) Gather(*t.child(i)->game_object(), out);
}
}  // namespace

void SpriteGroup::Collect() {
  sprites.clear();
  Gather(*game_object(), sprites);
  // Gives newly found sprites the alpha set earlier.
  SetAlpha(alpha);
}

void SpriteGroup::SetAlpha(float value) {
  alpha = std::clamp(value, 0.f, 1.f);
  for (auto& sprite : sprites)
    if (sprite) sprite->set_alpha(alpha);
}

void SpriteGroup::SetOrderLayerId(const std::string& layer) {
  for (auto& sprite : sprites)
    if (sprite) sprite->set_sorting_layer(layer);
}

void SpriteGroup::SetOrder(std::int32_t order, bool isAddOrder) {
  // Adding 100 turns orders 3 and 5 into 103 and 105, keeping their sequence; otherwise both
  // become 100. Repeated adding accumulates.
  for (auto& sprite : sprites)
    if (sprite) sprite->set_sorting_order(isAddOrder ? sprite->sorting_order() + order : order);
}
