/*
 * Connects board events to the economy's controllers and popups, so the board need not call them
 * itself. Build creates the object and subscribes at once. The store's purchase event is joined
 * later, when the board reports that it waits for purchases, and is released by token when the
 * component is destroyed.
 */
#include "economy/BoardListener.h"

#include <functional>
#include <string>
#include <utility>

#include "board/BoardEvents.h"
#include "board/GameController.h"
#include "economy/BuyingCoinsDataBase.h"
#include "economy/CapsuleProgressBoostPopup.h"
#include "economy/GoldBubbleFreeCreaturePopup.h"
#include "economy/GoldBubbleInfoPopup.h"
#include "economy/MegaTapController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/SpaceAndDiamondHelper.h"
#include "economy/StoreController.h"
#include "economy/StrangeChestController.h"
#include "economy/UpgradeCreatureController.h"
#include "engine/core/GameObject.h"
#include "kit/popups/PopupSystem.h"
#include "services/ads/DoubleMoneyManager.h"

BoardListener* BoardListener::Build() {
  auto* listener = engine::GameObject::create("BoardListener")->add_component<BoardListener>();
  listener->Listen();
  return listener;
}

void BoardListener::Listen() {
  subscribe(BoardEvents::BoardInitEvent, [] {
    MegaTapController::LoadTimer();
    StrangeChestController::LoadTimer();
    // Called for its effect alone; the result is not used here.
    BuyingCoinsDataBase::Current();
  });
  subscribe(BoardEvents::WaitingForPurchasesEvent, [this] { ListenToPurchases(); });
  subscribe(BoardEvents::CapsuleBoostTappedEvent, [] {
    IPopupController* popups = PopupSystem::Instance();
    // Without a popup system the tap is dropped, and the opening is not reported to the helper
    // either.
    if (!popups) return;
    // The template is registered before OpenPopup asks for the popup by its type.
    CapsuleProgressBoostPopup::RegisterTemplate();
    popups->OpenPopup<CapsuleProgressBoostPopup>();
    NewCurrencySinksHelper::OpenedCapsuleBoostPopup();
  });
  subscribe(BoardEvents::StrangeChestGoodsClosedEvent, &StrangeChestController::OpenStrangeChestPopup);
  // The experiment's chance first, then the mark.
  subscribe(BoardEvents::CreatureMayBeUpgradedEvent, [](float probability, Cat& creature) {
    SpaceAndDiamondHelper::ShowUpgradePopup(probability, &creature);
    UpgradeCreatureController::ShowUpgradeCreatureButton(&creature);
  });
  subscribe(BoardEvents::DoubleCoinsRanOutAwayEvent, &DoubleMoneyManager::TryOpenOfferContinueX2Popup);
  // The reward callback is moved on to the popup; if there is no popup system it is dropped
  // without being called.
  subscribe(BoardEvents::FreeCreatureOfferedEvent, [](int region, std::function<void(int)> reward) {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return;
    GoldBubbleFreeCreaturePopup::RegisterTemplate();
    popups->OpenPopup<GoldBubbleFreeCreaturePopup>()->SetData(region, std::move(reward));
  });
  // Both values go to the popup unchanged; whether the wait can be skipped is decided by the
  // sender.
  subscribe(BoardEvents::RegionBubbleRechargingEvent, [](int region, bool canSkipTime) {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return;
    GoldBubbleInfoPopup::RegisterTemplate();
    popups->OpenPopup<GoldBubbleInfoPopup>()->SetData(region, canSkipTime);
  });
}

// Subscribed when the game starts, after the grant and the first offer, so the goods window follows both.
void BoardListener::ListenToPurchases() {
  IStoreLogic& store = StoreController::Instance();
  // Drops the earlier subscription first, so a repeated WaitingForPurchasesEvent does not make one
  // purchase get handled twice.
  if (purchasesToken) store.BuyCompliteEvent.remove(purchasesToken);
  purchasesToken = store.BuyCompliteEvent.add([](int count, TypeMoney typeMoney, const std::string& id) {
    // The controller is looked up at each purchase instead of being captured, so no stale pointer
    // is kept; with no controller the purchase is not passed on.
    if (GameController* game = GameController::Instance()) game->PurchaseCompliteHandler(count, typeMoney, id);
  });
}

// A zero token means the store was never joined. The exchange clears it, so a second call would
// remove nothing.
void BoardListener::on_destroy() {
  if (purchasesToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(purchasesToken, 0));
}
