/*
 * Gives the coins at once and returns true if enough creatures are opened; otherwise it returns
 * false and waits for the count, raising the start itself before the gift.
 */
#include "tutorial/BuyImprovementScenario.h"

#include "core/PlayerData.h"
#include "core/data/TypeMoney.h"
#include "kit/IMainScreen.h"

bool BuyImprovementScenario::TryToActivateTutorialScenario() {
  if (OpenedOnCurrentPlanet() > Threshold) {
    Gift();
    return true;
  }
  WaitForOpenedCreatures(Threshold, [this] {
    RaiseStarted();
    Gift();
  });
  return false;
}

void BuyImprovementScenario::Gift() {
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get())
    money->AddMoney(GiftCoins, TypeMoney::Coin, true);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
  RaiseFinished();
}
