/*
 * Keeps two things in step: the pooled eggs and creatures on the board, and their records in the
 * world's save. Loading walks the records and takes a pool object for each valid one. Afterwards a
 * hatched egg or a merge makes its record through CreateCreature and shows it through
 * SpawnCreature. SpawnCreature gives the creature callbacks that lead back here, so a search for a
 * pair can end in Merge, which spawns the next creature the same way. Work on the save starts by
 * asking Data() for the wrapper, and the callbacks check a shared flag before they touch this
 * object.
 */
#include "events/world/board/GameElementsController.h"

#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/board/Creature.h"
#include "events/world/board/Egg.h"
#include "events/world/board/EventPool.h"

// The type is read from the wrapper now, because Data() needs it later to look the wrapper up
// without following a pointer that may be stale.
GameElementsController::GameElementsController(EventPool* pool, EventDataWrapper* data)
    : pool(pool), data(data), type(data ? data->GetTypeGameEvent() : TypeGameEvent::WorldOfRaptors) {}

// The stored pointer is compared with the wrapper the event system holds now and is not
// dereferenced here, so after a reload a stale address gives null. Callers ask again for each
// operation instead of keeping the result.
EventDataWrapper* GameElementsController::Data() const {
  if (!data || !GameEventSystem::IsLoaded()) return nullptr;
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) == data ? data : nullptr;
}

void GameElementsController::Dispose() {
  *alive = false;
  data = nullptr;
  pool.reset();
}

// The egg may outlive this controller. The lock fails once the controller is destroyed and the
// flag is false once it is disposed, so in both cases the handler leaves this alone.
void GameElementsController::SubscribeOpen(Egg& egg) {
  std::weak_ptr<bool> live = alive;
  egg.EggOpenedEvent.add(this, [this, live](Egg* opened) {
    if (auto l = live.lock(); l && *l) OpenEggHandler(opened);
  });
}

namespace {
// Records placed off the ground (by a build that stood them in the sky, or while the main board's area was the
// current one) get a free place on it.
void PutOnTheGround(MyVector3& position) {
  // A point already in the zone stays as it is; a moved one keeps its z.
  if (CatsLifeZone::IsPointInZone({position.x, position.y})) return;
  const engine::Vector2 free = CatGrid::GetRandomFreePosition();
  position = MyVector3(free.x, free.y, position.z);
}

// An egg keeps a place of its own on a board whose objects keep apart; one a save left away from it (on a board
// that heaped its objects) lies there.
void KeepApart(const Egg& egg, MyVector3& position) {
  const CatsLifeZone* zone = CatsLifeZone::Current();
  if (!zone || !zone->keepsApart) return;
  const engine::Vector2 at{position.x, position.y};
  // The place is taken for the egg even when its position is then left unchanged, so later objects
  // keep clear of it.
  const engine::Vector2 place = CatGrid::TakePlace(&egg, at);
  if (!CatGrid::IsNearItsPlace(&egg, at)) position = MyVector3(place.x, place.y, position.z);
}
}  // namespace

void GameElementsController::LoadElements() {
  EventDataWrapper* world = Data();
  EventPool* objects = pool.get();
  if (!world || !objects) return;
  // Both lists are corrected before any object is shown, through references into the save, so the
  // new places are stored too.
  if (std::vector<WorldEggItem>* eggs = world->GetEggs())
    for (WorldEggItem& record : *eggs)
      if (record.Position) PutOnTheGround(*record.Position);
  if (auto* creatures = world->GetCreatures())
    for (const auto& record : *creatures)
      if (record) PutOnTheGround(record->Position);
  if (std::vector<WorldEggItem>* eggs = world->GetEggs()) {
    // The loop runs over a copy of the list, but Position is a shared pointer, so a place written
    // by KeepApart still reaches the saved record.
    for (const WorldEggItem& record : std::vector<WorldEggItem>(*eggs)) {
      if (!record.Position) {
        engine::Log::errorf("EVENTS: egg {} of world {} has no position; not shown", record.Index,
                            static_cast<int>(type));
        continue;
      }
      Egg* egg = objects->GetEgg();
      if (!egg) continue;
      KeepApart(*egg, *record.Position);
      egg->SetPosition({record.Position->x, record.Position->y, record.Position->z});
      // The index ties the egg to its record: OpenEggHandler removes the record by it. A saved egg
      // can be opened at once, while a new one stays blocked during its slide.
      egg->Show(record.Index);
      egg->UnblockEgg();
      SubscribeOpen(*egg);
    }
  }
  if (auto* creatures = world->GetCreatures()) {
    for (const auto& record : std::vector<std::shared_ptr<WorldCreatureItem>>(*creatures)) {
      // Levels run from 0 to TopLevel, so 7 is shown and 8 is skipped. A skipped record stays in
      // the save, and a null one is logged as level -1.
      if (!record || record->Id < 0 || record->Id > TopLevel) {
        engine::Log::errorf("EVENTS: a creature of level {} in world {} is no level of the board; not shown",
                            record ? record->Id : -1, static_cast<int>(type));
        continue;
      }
      SpawnCreature(record, false);
    }
  }
}

// Hides the objects and leaves the records, so LoadElements can show them again. It must run
// before Dispose, which drops the pool and would make this do nothing.
void GameElementsController::UnloadElements() {
  EventPool* objects = pool.get();
  if (!objects) return;
  for (Egg* egg : objects->GetAllEggs()) egg->Hide();
  for (Creature* creature : objects->GetAllCreatures()) creature->Hide();
}

void GameElementsController::CreateEgg() { CreateAndGetEgg(); }

Egg* GameElementsController::CreateAndGetEgg() {
  EventDataWrapper* world = Data();
  EventPool* objects = pool.get();
  if (!world || !objects) return nullptr;
  Egg* egg = objects->GetEgg();
  // Its own place, taken before it slides there.
  const engine::Vector2 free = egg ? CatGrid::TakeFreePlace(egg) : CatGrid::GetRandomFreePosition();
  WorldEggItem record;
  record.Position = std::make_shared<MyVector3>(free.x, free.y, 0.f);
  // The record holds the end of the slide, not EggStart, so an egg saved halfway loads at its
  // final place. It is added even when the pool gave no egg: the caller then gets null, but the
  // egg is in the save for the next LoadElements.
  const int index = world->AddNewEgg(record);
  if (!egg) return nullptr;
  egg->SetPosition(EggStart);
  egg->Show(index);
  SubscribeOpen(*egg);
  egg->BlockEgg();
  // The tween can outlast the egg, so it holds a handle: a destroyed egg stops the move and is not
  // unblocked.
  engine::Handle<Egg> handle(egg);
  egg->SetMove(engine::tweens::move_local(*egg->transform(), {free.x, free.y, 0}, EggSlideSeconds)
                   .alive_while([handle] { return bool(handle); })
                   .on_complete([handle] {
                     if (handle) handle->UnblockEgg();
                   }));
  return egg;
}

// Makes the record alone; nothing appears until SpawnCreature gets it. The id is not checked here,
// so callers must keep it within 0 to TopLevel.
std::shared_ptr<WorldCreatureItem> GameElementsController::CreateCreature(int id,
                                                                          std::optional<engine::Vector3> position) {
  EventDataWrapper* world = Data();
  if (!world) return nullptr;
  if (!position) {
    const engine::Vector2 free = CatGrid::GetRandomFreePosition();
    position = engine::Vector3{free.x, free.y, 0};
  }
  auto record =
      std::make_shared<WorldCreatureItem>(WorldCreatureItem{id, MyVector3(position->x, position->y, position->z)});
  world->AddNewCreature(record);
  return record;
}

Creature* GameElementsController::SpawnCreature(std::shared_ptr<WorldCreatureItem> creatureItem,
                                                bool idSpawnedAfterMerge) {
  EventPool* objects = pool.get();
  if (!objects || !creatureItem) return nullptr;
  Creature* creature = objects->GetCreature();
  if (!creature) return nullptr;
  std::weak_ptr<bool> live = alive;
  creature->SetFindPairCallback([this, live](Creature* source) {
    if (auto l = live.lock(); l && *l) CheckForPairs(source);
  });
  creature->SetAddAmberCallback([this, live](double value) {
    // The save is looked up when the amber arrives, not when the creature is spawned, so income
    // after a reload or disposal is dropped.
    if (auto l = live.lock(); l && *l)
      if (EventDataWrapper* world = Data()) world->AddAmber(value, false);
  });
  creature->SetClickCountCallback([this, live] {
    if (auto l = live.lock(); l && *l) CountClick();
  });
  creature->BecomeNewCreature(std::move(creatureItem), idSpawnedAfterMerge);
  return creature;
}

void GameElementsController::OpenEggHandler(Egg* egg) {
  EventDataWrapper* world = Data();
  if (!world || !egg) return;
  const engine::Vector3 at = egg->transform()->local_position();
  // The creature takes the egg's place.
  CatGrid::RemoveCat(egg);
  if (auto record = CreateCreature(0, at)) SpawnCreature(record, false);
  world->RemoveEgg(egg->GetIndex());
  egg->Hide();
}

void GameElementsController::CountClick() {
  if (EventDataWrapper* world = Data())
    if (IEventStatiscticSetter* statistics = world->GetStatiscticDataSetter()) statistics->AddDwEventClickCount();
}

void GameElementsController::CheckForPairs(Creature* source) {
  EventPool* objects = pool.get();
  if (!objects || !source || source->GetId() >= TopLevel) return;
  engine::Vector3 from = source->transform()->local_position();
  from.z = 0;
  // The scale is compared with a squared distance, so the real reach is its square root: a scale
  // of 0.64 reaches 0.8 units. The first match in the pool's order is taken, not the nearest.
  const float reach = source->transform()->local_scale().x;
  for (Creature* other : objects->GetAllCreatures()) {
    if (other == source || other->GetId() != source->GetId()) continue;
    engine::Vector3 d = other->transform()->local_position() - from;
    d.z = 0;
    if (d.x * d.x + d.y * d.y <= reach) {
      Merge(other, source);
      // The search must end here, since Merge has hidden both creatures and may have taken another
      // from the pool.
      return;
    }
  }
}

void GameElementsController::Merge(Creature* first, Creature* second) {
  EventDataWrapper* world = Data();
  // Without a save it leaves before hiding anything, so both creatures stay on the board.
  if (!world || !first || !second) return;
  const std::shared_ptr<WorldCreatureItem> firstRecord = first->GetCreatureSaveItem();
  const std::shared_ptr<WorldCreatureItem> secondRecord = second->GetCreatureSaveItem();
  const int level = firstRecord ? firstRecord->Id : first->GetId();
  const engine::Vector3 midpoint = (first->transform()->position() + second->transform()->position()) * 0.5f;
  first->Hide();
  second->Hide();
  if (firstRecord) world->RemoveCreature(firstRecord);
  if (secondRecord) world->RemoveCreature(secondRecord);
  // The level stays within TopLevel because CheckForPairs turns away top-level creatures; another
  // caller must do the same.
  auto record = CreateCreature(level + 1, midpoint);
  if (!record) return;
  SpawnCreature(record, true);
  // Two creatures of level 0 make one of level 1 and score 10; reaching level 7 scores 40.
  world->AddScore((record->Id + 1) * 5.0);
}
