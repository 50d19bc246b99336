/*
 * Runs one creature of the event board on an object that can be shown, hidden and shown again.
 * Init wires what lasts for the object's life, BecomeNewCreature dresses it from a save record and
 * starts its behaviour, and Hide undoes that. Handlers keyed by the creature outlive a single use,
 * while those keyed by the AI driver are removed with it.
 */
#include "events/world/board/Creature.h"

#include "board/CatAI.h"
#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "board/TapDragLogic.h"
#include "core/sound/SoundController.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/WorldCreatureItem.h"
#include "events/world/Balance.h"
#include "events/world/board/CreatureAmberGeneratorLogic.h"
#include "events/world/board/CreatureRenderingLogic.h"

Creature::Creature() = default;
Creature::~Creature() = default;

// Call it once per object and before the first showing: StartAI attaches its input handlers to the
// drag logic found or added here, and a second call would add the tap sound again.
void Creature::Init(std::function<CoinObjectScript*()> getAmberObject) {
  myTransform = engine::Handle<engine::Transform>(transform());
  if (CreatureRenderingLogic* rendering = creatureRenderingLogic.get()) {
    rendering->myTransform = myTransform;
    rendering->ChangedPositionEvent.add(this, [this] {
      // The record follows the creature only here, at each reorder.
      if (!creatureSaveItem) return;
      const engine::Vector3 p = transform()->local_position();
      creatureSaveItem->Position = MyVector3(p.x, p.y, p.z);
    });
  }
  TapDragLogic* drag = game_object()->get_component<TapDragLogic>();
  if (!drag) drag = game_object()->add_component<TapDragLogic>();
  drag->Init();
  tapDragLogic = engine::Handle<TapDragLogic>(drag);
  // For the object's whole life, so it runs first on every tap.
  drag->ClickEvent.add(this, [this] { SoundController::Play2D(clickSound); });
  amberGeneratorLogic = std::make_unique<CreatureAmberGeneratorLogic>(std::move(getAmberObject));
}

void Creature::BecomeNewCreature(std::shared_ptr<WorldCreatureItem> creatureItem, bool withPlaySound) {
  creatureSaveItem = std::move(creatureItem);
  game_object()->set_active(true);
  id = creatureSaveItem ? creatureSaveItem->Id : 0;
  const std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  if (!art) {
    // Shown before the world's art arrived: it waits, without skin or behaviour.
    // A handle: an object shown under a closed world was never woken and hears no on_destroy.
    engine::Handle<Creature> self(this);
    // Shown again while still waiting, the creature keeps its one handler. The record was already
    // replaced above, so the latest one is used when the art arrives.
    if (!waitingForArt)
      EventAssetsDB::OnInitialized.add(this, [self] {
        if (self) self->AsyncBecomeNewCreature();
      });
    waitingForArt = true;
    return;
  }
  StopWaitingForArt();
  creatureDBItem.reset();
  // An id outside the art's list leaves the item null, and the scale falls back to 1. With an item
  // scale of 1.2 and a boardScale of 0.5, the creature is drawn at 0.6.
  if (id >= 0 && id < art->Creatures.GetNumberOfCreatures()) creatureDBItem = art->Creatures[id];
  const float scale = (creatureDBItem ? creatureDBItem->Scale : 1.f) * boardScale;
  const MyVector3& p = creatureSaveItem->Position;
  transform()->set_local_position({p.x, p.y, p.z});
  transform()->set_local_scale({scale, scale, scale});
  if (CreatureRenderingLogic* rendering = creatureRenderingLogic.get())
    if (auto skin = art->GetCreatureSkin(id)) rendering->SetSkin(*skin);
  if (withPlaySound) SoundController::Play2D(mergeSound);
  StartAI();
}

// Runs the showing again from the stored record, without the merge sound. A creature switched off
// in the meantime stays as it is.
void Creature::AsyncBecomeNewCreature() {
  StopWaitingForArt();
  if (!game_object()->active_self() || !creatureSaveItem) return;
  BecomeNewCreature(creatureSaveItem, false);
}

void Creature::StopWaitingForArt() {
  if (!waitingForArt) return;
  waitingForArt = false;
  EventAssetsDB::OnInitialized.remove_all_of(this);
}

engine::Vector2 Creature::GetPosition() const {
  const engine::Vector3 p = transform()->local_position();
  return {p.x, p.y};
}

// The middle of the touch box: a box at x 2 with width 3 gives 3.5. Without drag logic it falls
// back to the world position, unlike GetPosition, which is local.
engine::Vector3 Creature::GetCenterPosition() {
  if (TapDragLogic* drag = tapDragLogic.get()) {
    const engine::Rect box = drag->bounds();
    return {box.x + box.width / 2, box.y + box.height / 2, 0};
  }
  return transform()->position();
}

// Stops any earlier driver first, so calling it again replaces the behaviour instead of doubling
// it. The handlers below hold a raw pointer to the new driver and must not outlive it.
void Creature::StartAI() {
  StopAI();
  creatureAI = std::make_unique<CatAI>(transform(), TypeAI::Greedy);
  CatAI* ai = creatureAI.get();
  ai->CatGivesCoinEvent.add(this, [ai](bool tap) { ai->Resume(tap); });
  if (TapDragLogic* drag = tapDragLogic.get()) {
    // A tap: pause, the amber, the count, the pair; a drag's end: resume, the pair.
    drag->ClickEvent.add(ai, [ai] { ai->Pause(); });
    drag->ClickEvent.add(ai, [this] { GenerateCoin(); });
    // Checked twice: a callback missing now gets no handler until the next StartAI, and one
    // cleared later is skipped at the tap.
    if (clickCountCallback)
      drag->ClickEvent.add(ai, [this] {
        if (clickCountCallback) clickCountCallback();
      });
    drag->DragEvent.add(ai, [ai] { ai->Pause(); });
    drag->EndDragEvent.add(ai, [ai] { ai->Resume(); });
    drag->StartDragEvent.add(ai, [ai] { ai->Pause(); });
    drag->EndDragEvent.add(ai, [this] { WantToFindPair(); });
    // Added last, so a tap's amber and count are settled before the pair search, whose callback
    // receives this creature.
    drag->ClickEvent.add(ai, [this] { WantToFindPair(); });
  }
  TakeItsPlace();
  ai->StartAI();
}

void Creature::TakeItsPlace() {
  const CatsLifeZone* zone = CatsLifeZone::Current();
  BaseAILogic* holder = creatureAI ? creatureAI->GetLogic() : nullptr;
  // Held from now, so that nothing shown after it takes the place; it walks there at its first walk.
  if (zone && zone->keepsApart && holder) CatGrid::TakePlace(holder, GetPosition());
}

// Does nothing without a driver, so Hide followed by on_destroy is fine. Handlers are removed
// before the driver is released, because a later tap would otherwise reach a destroyed object.
void Creature::StopAI() {
  if (!creatureAI) return;
  // Everything StartAI gave the input is keyed by the driver, so a reused object never runs a handler twice.
  if (TapDragLogic* drag = tapDragLogic.get()) {
    const void* key = creatureAI.get();
    drag->ClickEvent.remove_all_of(key);
    drag->DragEvent.remove_all_of(key);
    drag->EndDragEvent.remove_all_of(key);
    drag->StartDragEvent.remove_all_of(key);
  }
  creatureAI->CatGivesCoinEvent.remove_all_of(this);
  creatureAI->Dispose();
  creatureAI.reset();
}

void Creature::WantToFindPair() {
  if (findPairCallback) findPairCallback(this);
}

// The amount depends on the creature's level and goes unchanged to both receivers: if the balance
// answers 5, the callback and the generator each get 5, and the boost is passed to the generator
// as a separate flag.
void Creature::GenerateCoin() {
  if (!creatureAI) return;
  creatureAI->StartGiveCoinAnimate(false);
  const double amber = EventWorld::Balance::GetAmbersForClick(id);
  if (addAmberCallback) addAmberCallback(amber);
  ITimeController& time = TimeController::Instance();
  // As the balance counts it: a boost whose end has passed is over.
  const auto boost = time.GetTimer(TypeTimer::EventX2Click);
  const bool isX2Effect = boost && !boost->IsDone && time.GetTimeLeft(*boost) > 0;
  engine::Rect box{};
  // The box's two opposite corners bound the amber's area. Without a collider both are 0, 0, 0.
  if (engine::CircleCollider2D* circle = collider.get()) box = circle->world_bounds();
  if (amberGeneratorLogic)
    amberGeneratorLogic->GenerateAmber({box.x, box.y, 0}, {box.x + box.width, box.y + box.height, 0}, amber,
                                       isX2Effect);
}

// Waiting ends first, so art arriving later cannot revive a hidden creature. The two callbacks are
// dropped, so whoever shows the object again has to set them again.
void Creature::Hide() {
  StopWaitingForArt();
  StopAI();
  addAmberCallback = nullptr;
  findPairCallback = nullptr;
  game_object()->set_active(false);
}

// Repeats the cleanup for an object destroyed without Hide. The generator is null if Init never
// ran.
void Creature::on_destroy() {
  StopWaitingForArt();
  StopAI();
  if (amberGeneratorLogic) amberGeneratorLogic->Dispose();
}
