/*
 * Boxes circulate between two pools, one per kind, and one active list shared by both kinds. Init
 * fills the pools, SendStoreBoxesController takes a box and shows it with OpenStoreBox passed
 * along, and opening or clearing the board hands boxes back through DestroyStoreBox.
 */
#include "board/StoreBoxesController.h"

#include "board/BoardBoxPool.h"
#include "core/data/StoreBoxItem.h"

namespace {
using Pool = BoardBoxPool<StoreBox>;
}

void StoreBoxesController::Init() {
  for (int i = 0; i < numberOfStoreBox; ++i) poolStoreBoxes.emplace_back(MakeBox(false));
  for (int i = 0; i < numberOfStoreBox; ++i) poolPremiumBoxes.emplace_back(MakeBox(true));
}

StoreBox* StoreBoxesController::MakeBox(bool premium) {
  engine::Transform* parent = storeBoxParent ? storeBoxParent.get() : transform();
  StoreBox* box = Pool::Make<StoreBoxRenderingLogic>(parent, premium ? "PremiumBox" : "StoreBox",
                                                     premium ? "board/premium-box" : "board/store-box");
  // DestroyStoreBox picks the pool from this flag, so a wrong value here would send the box back
  // among the other kind.
  box->IsPremium = premium;
  return box;
}

StoreBox* StoreBoxesController::GetStoreBox(bool premium) {
  StoreBox* box = Pool::Take(premium ? poolPremiumBoxes : poolStoreBoxes, activeStoreBoxes,
                             [this, premium] { return MakeBox(premium); });
  StoreBoxAddedEvent.invoke(box->transform());
  return box;
}

void StoreBoxesController::SendStoreBoxesController(const StoreBoxItem& item) {
  Pool::Show(GetStoreBox(item.IsPremium), this, item, &StoreBoxesController::OpenStoreBox);
}

void StoreBoxesController::OpenStoreBox(StoreBox* box) {
  if (!box) return;
  // Copied before the box is returned, so the event does not depend on what the pool does to the
  // box.
  const int index = box->GetIndexStoreBox();
  DestroyStoreBox(box);
  StoreBoxOpenedEvent.invoke(index);
}

void StoreBoxesController::DestroyStoreBox(StoreBox* box) {
  if (box) Pool::Return(box, box->IsPremium ? poolPremiumBoxes : poolStoreBoxes, activeStoreBoxes, this);
}

void StoreBoxesController::HideStoreBox(float timeHidding) {
  // The callback runs after the fade, when this controller may be gone; the handle lets it check
  // first.
  engine::Handle<StoreBoxesController> self(this);
  Pool::HideAll(activeStoreBoxes, timeHidding, [self] {
    if (self) self->DeactivateAllStoreBoxes();
  });
}

void StoreBoxesController::DeactivateAllStoreBoxes() {
  for (const auto& box : Pool::List(activeStoreBoxes))
    if (box) DestroyStoreBox(box.get());
  // The loop skips handles whose box no longer exists; clearing drops those too.
  activeStoreBoxes.clear();
}

std::vector<StoreBox*> StoreBoxesController::GetActiveStoreBoxes() const { return Pool::Live(activeStoreBoxes); }
