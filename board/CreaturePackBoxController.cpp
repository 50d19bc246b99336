/*
 * Puts creature-pack boxes on the board, plays a burst where one opens and then announces its
 * index. Boxes move between the pooled and the active list through the BoardBoxPool helper: GetBox
 * takes one, its open handler leads to OpenBox, and DestroyBox hands it back. Bursts have a list
 * of their own, where an inactive object marks one that is free to reuse.
 */
#include "board/CreaturePackBoxController.h"

#include "board/BoardBoxPool.h"
#include "board/BoardState.h"
#include "board/CapsuleBurst.h"
#include "core/data/CreaturePackBoxElement.h"

namespace {
using Pool = BoardBoxPool<CreaturePackBox>;
constexpr engine::Vector2 kBurstPixels{256, 256};
}  // namespace

// Without an assigned parent, boxes and bursts go under the controller's own transform.
engine::Transform* CreaturePackBoxController::Parent() {
  return сreaturePackBoxParent ? сreaturePackBoxParent.get() : transform();
}

CreaturePackBox* CreaturePackBoxController::MakeBox() {
  return Pool::Make<CreaturePackBoxRendererLogic>(Parent(), "CreaturePackBox", "board/pack-box");
}

CreaturePackBox* CreaturePackBoxController::GetBox() {
  return Pool::Take(poolСreaturePackBoxes, activeСreaturePackBoxes, [this] { return MakeBox(); });
}

void CreaturePackBoxController::SendStoreBoxesController(const CreaturePackBoxElement& element) {
  Pool::Show(GetBox(), this, element, &CreaturePackBoxController::OpenBox);
}

void CreaturePackBoxController::OpenBox(CreaturePackBox* box) {
  if (!box) return;
  // Read before DestroyBox, since a box back in the pool may be reused for another element.
  const int index = box->GetIndexStoreBox();
  // During a region change the burst is skipped, but the box still goes back and the event still
  // fires.
  if (!BoardState::Current().IsChangingRegion()) {
    CapsuleBurst* burst = nullptr;
    for (const auto& b : poolCreaturePackBoxBurstParticles)
      if (b && !b->game_object()->active_self()) {
        burst = b.get();
        break;
      }
    if (!burst) {
      engine::GameObject* object = engine::GameObject::create("CreaturePackBoxBurst", Parent());
      auto* flash = object->add_component<engine::SpriteRenderer>(
          PlanetArt::BoardPicture("board/burst", kBurstPixels, PlanetArt::CapsulePixelsPerUnit));
      flash->set_sorting_order(30000);
      burst = object->add_component<CapsuleBurst>();
      burst->flash = engine::Handle<engine::SpriteRenderer>(flash);
      poolCreaturePackBoxBurstParticles.emplace_back(burst);
    }
    burst->transform()->set_local_position(box->transform()->local_position());
    burst->game_object()->set_active(true);
  }
  DestroyBox(box);
  // Fired last, after the box has been returned, so listeners run on updated lists.
  if (!BoxOpenedEvent.empty()) BoxOpenedEvent.invoke(index);
}

void CreaturePackBoxController::DestroyBox(CreaturePackBox* box) {
  Pool::Return(box, poolСreaturePackBoxes, activeСreaturePackBoxes, this);
}

void CreaturePackBoxController::HideStoreBox(float timeHidding) {
  // The handle turns the delayed callback into a no-op if the controller is destroyed before the
  // hiding ends.
  engine::Handle<CreaturePackBoxController> self(this);
  Pool::HideAll(activeСreaturePackBoxes, timeHidding, [self] {
    if (self) self->DeactivateAllBoxes();
  });
}

void CreaturePackBoxController::DeactivateAllBoxes() {
  for (const auto& box : Pool::List(activeСreaturePackBoxes))
    if (box) DestroyBox(box.get());
  // Also drops handles whose box is gone, which the loop skips.
  activeСreaturePackBoxes.clear();
}

std::vector<CreaturePackBox*> CreaturePackBoxController::GetActiveBoxes() const {
  return Pool::Live(activeСreaturePackBoxes);
}
