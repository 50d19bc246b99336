/*
 * Reuses minus-time labels instead of making one for each use. A label counts as busy only once
 * Spawn is called on it, so a caller that takes two without spawning the first can get the same
 * one twice.
 */
#include "goals/spacemerge/MinigamePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace SpaceMergeMinigame {

void MinigamePool::start() {
  if (made) return;
  made = true;
  for (int i = 0; i < StartCount; ++i) CreateNewObject();
}

MinusTimeTextObject* MinigamePool::GetMinusTimeObject() {
  // A request may come before start has run; the flag keeps the first batch from being made twice.
  if (!made) start();
  for (auto& label : poolList)
    if (label && label->IsAvailable()) return label.get();
  // At 30 labels one more is made; at 31 the caller gets null.
  if (static_cast<int>(poolList.size()) <= GrowUpTo) return CreateNewObject();
  return nullptr;
}

MinusTimeTextObject* MinigamePool::CreateNewObject() {
  engine::Transform* parent = container ? container.get() : transform();
  engine::GameObject* object = engine::Templates::instantiate(labelTemplate, parent, {0, 0, 0});
  MinusTimeTextObject* label = object ? object->get_component<MinusTimeTextObject>() : nullptr;
  if (!label) return nullptr;
  poolList.emplace_back(label);
  label->Initialize();
  return label;
}

}  // namespace SpaceMergeMinigame
