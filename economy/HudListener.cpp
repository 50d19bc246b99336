#include "economy/HudListener.h"

#include "economy/CreatureStorePopup.h"
#include "economy/StoreController.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/GameObject.h"
#include "ui/GuiEvents.h"
#include "ui/popups/PopupSystem.h"

namespace {
StoreDiamondPopup* OpenStoreFromHud() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  StoreDiamondPopup::RegisterTemplate();
  return popups->OpenPopup<StoreDiamondPopup>();
}
}  // namespace

HudListener* HudListener::Build() {
  auto* listener = engine::GameObject::create("HudListener")->add_component<HudListener>();
  listener->Listen();
  return listener;
}

void HudListener::Listen() {
  GuiEvents::CreatureStoreTappedEvent.add(this, [] { CreatureStorePopup::Open(); });
  GuiEvents::BoostersStoreTappedEvent.add(this, [] {
    if (StoreDiamondPopup* store = OpenStoreFromHud()) store->OpenToBoosters();
  });
  GuiEvents::StoreCounterTappedEvent.add(this, [](bool toCoins) {
    StoreDiamondPopup* store = OpenStoreFromHud();
    if (!store) return;
    if (toCoins)
      store->OpenToCoins();
    else
      store->OpenToDiamonds();
  });
  GuiEvents::RestorePurchasesTappedEvent.add(this, [] { StoreController::Instance().RestorePurchases(); });
}

void HudListener::on_destroy() {
  GuiEvents::CreatureStoreTappedEvent.remove_all_of(this);
  GuiEvents::BoostersStoreTappedEvent.remove_all_of(this);
  GuiEvents::StoreCounterTappedEvent.remove_all_of(this);
  GuiEvents::RestorePurchasesTappedEvent.remove_all_of(this);
}
