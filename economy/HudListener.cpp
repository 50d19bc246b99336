/*
 * Turns HUD taps into store actions: Listen ties each event to the popup or the purchase restore
 * it calls for.
 */
#include "economy/HudListener.h"

#include "economy/CreatureStorePopup.h"
#include "economy/StoreController.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/GameObject.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupSystem.h"

namespace {
// Registers the template before opening the popup from it; null without a popup system, which the
// callers test.
StoreDiamondPopup* OpenStoreFromHud() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  StoreDiamondPopup::RegisterTemplate();
  return popups->OpenPopup<StoreDiamondPopup>();
}
}  // namespace

// Makes a new listener at each call, so a second one in the scene would answer each tap twice.
HudListener* HudListener::Build() {
  auto* listener = engine::GameObject::create("HudListener")->add_component<HudListener>();
  listener->Listen();
  return listener;
}

void HudListener::Listen() {
  subscribe(GuiEvents::CreatureStoreTappedEvent, [] { CreatureStorePopup::Open(); });
  subscribe(GuiEvents::BoostersStoreTappedEvent, [] {
    if (StoreDiamondPopup* store = OpenStoreFromHud()) store->OpenToBoosters();
  });
  subscribe(GuiEvents::StoreCounterTappedEvent, [](bool toCoins) {
    StoreDiamondPopup* store = OpenStoreFromHud();
    if (!store) return;
    if (toCoins)
      store->OpenToCoins();
    else
      store->OpenToDiamonds();
  });
  subscribe(GuiEvents::RestorePurchasesTappedEvent, [] { StoreController::Instance().RestorePurchases(); });
}
