/*
 * Keeps three lists of reusable board objects and treats the active flag of each object as its
 * only "in use" mark. Init fills the lists, the getters search them for an inactive object and
 * otherwise create one, and whoever receives it must activate it. Deactivating an object is all it
 * takes to give it back.
 */
#include "events/world/board/EventPool.h"

#include "board/CoinObjectScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/world/board/Creature.h"
#include "events/world/board/Egg.h"

namespace {
// The last idle one in list order.
template <class T>
T* LastIdle(const std::vector<engine::Handle<T>>& list) {
  // Searched from the back: with all sixteen idle, index 15 is found first. Empty handles are
  // skipped. Nothing is reserved here, so two requests without an activation between them return
  // the same object.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (T* item = it->get(); item && !item->game_object()->active_self()) return item;
  return nullptr;
}

template <class T>
std::vector<T*> Active(const std::vector<engine::Handle<T>>& list) {
  std::vector<T*> out;
  for (const auto& handle : list)
    if (T* item = handle.get(); item && item->game_object()->active_self()) out.push_back(item);
  return out;
}
}  // namespace

void EventPool::Init() {
  if (inited) return;
  inited = true;
  for (int i = 0; i < AtStart; ++i) {
    CreateCreature();
    CreateEgg();
    CreateAmberObject();
  }
}

engine::GameObject* EventPool::Make(const Maker& maker, const engine::Handle<engine::Transform>& parent) {
  engine::Transform* under = parent ? parent.get() : transform();
  // Without a set parent the object goes under the pool itself; without a template there is none,
  // and the callers return null.
  return maker ? maker(*under) : nullptr;
}

Creature* EventPool::CreateCreature() {
  engine::GameObject* object = Make(creatureTemplate, CreaturesParent);
  Creature* creature = object ? object->get_component<Creature>() : nullptr;
  if (!creature) return nullptr;
  // The creature keeps this function, so it holds a handle and yields null once the pool is gone.
  engine::Handle<EventPool> self(this);
  creature->Init([self]() -> CoinObjectScript* { return self ? self->GetAmberObject() : nullptr; });
  object->set_active(false);
  poolOfCreatures.emplace_back(creature);
  return creature;
}

Egg* EventPool::CreateEgg() {
  engine::GameObject* object = Make(eggTemplate, EggsParent);
  Egg* egg = object ? object->get_component<Egg>() : nullptr;
  if (!egg) return nullptr;
  egg->Init();
  // Inactive before it joins the list, so it counts as idle from the start.
  object->set_active(false);
  poolOfEggs.emplace_back(egg);
  return egg;
}

CoinObjectScript* EventPool::CreateAmberObject() {
  engine::GameObject* object = Make(amberObjectTemplate, AmberObjectsParent);
  CoinObjectScript* popUp = object ? object->get_component<CoinObjectScript>() : nullptr;
  if (!popUp) return nullptr;
  popUp->Init();
  // A pop-up that has finished showing returns itself to the pool by going inactive.
  popUp->CoinShowedAction = [](CoinObjectScript* shown) {
    if (shown) shown->game_object()->set_active(false);
  };
  object->set_active(false);
  poolAmberObjects.emplace_back(popUp);
  return popUp;
}

Creature* EventPool::GetCreature() {
  if (Creature* idle = LastIdle(poolOfCreatures)) return idle;
  return CreateCreature();
}

Egg* EventPool::GetEgg() {
  if (Egg* idle = LastIdle(poolOfEggs)) return idle;
  return CreateEgg();
}

CoinObjectScript* EventPool::GetAmberObject() {
  if (CoinObjectScript* idle = LastIdle(poolAmberObjects)) return idle;
  return CreateAmberObject();
}

std::vector<Creature*> EventPool::GetAllCreatures() const { return Active(poolOfCreatures); }

std::vector<Egg*> EventPool::GetAllEggs() const { return Active(poolOfEggs); }
