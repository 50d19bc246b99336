#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CoinObjectScript;
class Creature;
class Egg;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The pooled objects of a world's board: creatures, eggs and amber pop-ups, sixteen of each made at the world's
// start. A request takes the last idle object of its list, or a new one when all are in use; the lists only grow.
class EventPool : public engine::Component {
  ENGINE_COMPONENT(EventPool, "GameEventSystem.GameEvents.EventPool")

 public:
  static constexpr int AtStart = 16;

  // Makes one object under its parent, not yet initialised (the screen's templates in code).
  using Maker = std::function<engine::GameObject*(engine::Transform& parent)>;

  Maker amberObjectTemplate;
  engine::Handle<engine::Transform> AmberObjectsParent;
  Maker eggTemplate;
  engine::Handle<engine::Transform> EggsParent;
  Maker creatureTemplate;
  engine::Handle<engine::Transform> CreaturesParent;

  // Once, at the world's start: 16 rounds of a creature, an egg and an amber pop-up.
  void Init();
  Creature* CreateCreature();
  Egg* CreateEgg();
  CoinObjectScript* CreateAmberObject();
  Creature* GetCreature();
  Egg* GetEgg();
  CoinObjectScript* GetAmberObject();
  // The active ones, in list order.
  std::vector<Creature*> GetAllCreatures() const;
  std::vector<Egg*> GetAllEggs() const;
  int CountCreatureObjects() const { return static_cast<int>(poolOfCreatures.size()); }
  int CountEggObjects() const { return static_cast<int>(poolOfEggs.size()); }
  int CountAmberObjects() const { return static_cast<int>(poolAmberObjects.size()); }

 private:
  engine::GameObject* Make(const Maker& maker, const engine::Handle<engine::Transform>& parent);

  std::vector<engine::Handle<CoinObjectScript>> poolAmberObjects;
  std::vector<engine::Handle<Egg>> poolOfEggs;
  std::vector<engine::Handle<Creature>> poolOfCreatures;
  bool inited = false;
};
