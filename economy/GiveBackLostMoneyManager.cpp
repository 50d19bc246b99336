/*
 * Refunds what the restored save had spent on improvements, shows it in a popup and then lets the
 * start go on. Restore adds the money and saves; OnPopupClosed takes it away and adds it again so
 * the counters play. Both lead to Continue, which runs the callback once.
 */
#include "economy/GiveBackLostMoneyManager.h"

#include "core/PlayerData.h"
#include "economy/ImprovementsController.h"
#include "engine/core/Log.h"
#include "kit/popups/GiveBackLostMoneyPopup.h"
#include "kit/popups/PopupSystem.h"

// When a popup opens, the manager must be owned by a shared_ptr, since shared_from_this throws
// otherwise.
void GiveBackLostMoneyManager::Restore() {
  SaveManagerBase* manager = PlayerData::GetSaveManager();
  if (!manager || !manager->SaveData || !PlayerData::DataResources) {
    engine::Log::error("RESTORE: no player data to give the money back to");
    Continue();
    return;
  }
  SpendedResourcesForUpgrades& spent = manager->SaveData->ResourcesData.SpendedResourcesForUpgrades;
  const double coins = spent.SpendMoneyForUpgrades;
  const double diamonds = static_cast<double>(spent.SpendDiamondsForUpgrades);
  // -1 stands for nothing to show: 0.4 coins become -1, though with diamonds due they are still
  // added to the balance.
  const double shownCoins = coins < 1 ? -1 : coins;
  const double shownDiamonds = spent.SpendDiamondsForUpgrades == 0 ? -1 : diamonds;

  IPopupController* popups = PopupSystem::Instance();
  if (shownCoins == -1 && spent.SpendDiamondsForUpgrades == 0) {
    Continue();
  } else if (!popups) {
    engine::Log::error("RESTORE: no popup system to show the refund; it waits for the next start");
    Continue();
    return;
  } else {
    GiveBackLostMoneyPopup::RegisterTemplate();
    auto* popup = popups->OpenPopup<GiveBackLostMoneyPopup>();
    popup->Init(shownCoins, shownDiamonds);
    spendedCoins = coins;
    spendedDiamonds = diamonds;
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    money.AddMoney(spendedDiamonds, TypeMoney::Diamond, false);
    money.AddMoney(spendedCoins, TypeMoney::Coin, false);
    money.ResetSpendedMoneyForUpdates();
    // The popup holds the manager until it closes.
    std::shared_ptr<GiveBackLostMoneyManager> self = shared_from_this();
    popup->ClosedEvent.add([self](BasePopup* closed) { self->OnPopupClosed(closed); });
  }
  // Reached with or without money due, but not after the early returns above, which leave the flag
  // unset and the refund open.
  spent.IsGivenBack = true;
  PlayerData::Save(true);
  ImprovementsController::ShowAfterRestore();
  engine::Log::warning("RESTORED");
}

void GiveBackLostMoneyManager::OnPopupClosed(BasePopup*) {
  // The balance ends as it was; the counters play the gain. What could not be taken back (the balance ran short
  // meanwhile) is not added again either, so the replay never makes money.
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (money) {
    if (money->RemoveMoney(spendedDiamonds, TypeMoney::Diamond, false, false))
      money->AddMoney(spendedDiamonds, TypeMoney::Diamond, true);
    if (money->RemoveMoney(spendedCoins, TypeMoney::Coin, false, false))
      money->AddMoney(spendedCoins, TypeMoney::Coin, true);
  }
  Continue();
}

void GiveBackLostMoneyManager::Continue() {
  if (!OnContinue) return;
  // Emptied before the call, so a second Continue, even from inside the callback, does nothing.
  auto next = std::exchange(OnContinue, nullptr);
  next();
}
