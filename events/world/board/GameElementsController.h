#pragma once

#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "events/traits/TypeGameEvent.h"

class Creature;
class Egg;
class EventDataWrapper;
class EventPool;
struct WorldCreatureItem;

// The rules of a world's board over its pool and its save wrapper: it shows the saved eggs and creatures when the
// world opens, lays bought eggs, opens tapped ones and merges two equal creatures into one of the next level.
class GameElementsController {
 public:
  static constexpr int TopLevel = 7;
  static constexpr float EggSlideSeconds = 0.3f;
  static inline const engine::Vector3 EggStart{0, -6, 0};

  GameElementsController(EventPool* pool, EventDataWrapper* data);

  void LoadElements();
  void UnloadElements();
  void CreateEgg();
  Egg* CreateAndGetEgg();
  // A new record on the save; no position: a free point of the placement grid.
  std::shared_ptr<WorldCreatureItem> CreateCreature(int id, std::optional<engine::Vector3> position);
  Creature* SpawnCreature(std::shared_ptr<WorldCreatureItem> creatureItem, bool idSpawnedAfterMerge);
  void OpenEggHandler(Egg* egg);
  void CheckForPairs(Creature* source);
  void CountClick();
  void Merge(Creature* first, Creature* second);
  void Dispose();

  EventPool* GetPool() const { return pool.get(); }

 private:
  // Null once disposed, or when the event save was replaced since.
  EventDataWrapper* Data() const;
  void SubscribeOpen(Egg& egg);

  engine::Handle<EventPool> pool;
  EventDataWrapper* data = nullptr;
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  // Set false by Dispose, so callbacks the objects still hold do nothing.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
