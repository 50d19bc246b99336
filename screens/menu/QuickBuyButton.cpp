/*
 * Keeps one creature on offer and sells it for coins. Start subscribes the button to coin changes,
 * region changes and planet changes; each of these picks the creature again and redraws price and
 * picture, while coin changes also decide whether the button is active and glowing. A tap buys the
 * creature held in creatureIndex, which the price, the picture and the purchase all share, and
 * then runs the same check again so that the next offer is shown.
 */
#include "screens/menu/QuickBuyButton.h"

#include <algorithm>
#include <limits>

#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/NoRoomData.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "economy/Balance.h"
#include "kit/GameHelper.h"
#include "kit/GuiEvents.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"

int QuickBuyButton::OptimalCreature() {
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet ? Balance::GetOptimalCreatureId(planet->GetIdPlanet()) : 0;
}

double QuickBuyButton::GetCurrentPrice() const {
  PlanetItemWrapper* planet = CurrentPlanet();
  // Without a planet nothing is for sale.
  if (!planet) return std::numeric_limits<double>::infinity();
  // The price depends on how many of this creature were already bought for coins, so it can change
  // with each recorded purchase.
  return Balance::GetCreaturePrice(
      planet->GetIdPlanet(), creatureIndex,
      planet->PlanetProgressData->GetCountOfBoughtCreature(creatureIndex, TypeMoney::Coin));
}

void QuickBuyButton::RefreshPrice() {
  // A negative id is raised to 0 before it is used for the price and the picture.
  creatureIndex = std::max(0, OptimalCreature());
  if (priceText) priceText->set_text(GameHelper::FormatPrice(GetCurrentPrice(), true));
  RefreshSprite();
}

void QuickBuyButton::RefreshSprite() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (creatureImage && planet)
    creatureImage->sprite = CreaturesDB::GetSpriteOfCreature(creatureIndex, planet->PlanetProgressData->ActualRace());
}

void QuickBuyButton::CheckButtonState(double /*money*/, TypeMoney type) {
  if (type != TypeMoney::Coin || !PlayerData::DataResources || !PlayerData::DataStatistic) return;
  creatureIndex = OptimalCreature();
  const double coins = PlayerData::DataResources->Coins();
  const double price = GetCurrentPrice();
  // The count is of purchases already made: with a limit of 3 the button may glow at 0, 1 and 2,
  // and from 3 on this branch is no longer taken.
  if (PlayerData::DataStatistic->GetData().ValueOfBoughtCatsForCoins < GlowingPurchases) {
    if (coins >= price) {
      SetActivityOfButton(true);
      SetNotificationState(PriorityNotification::Glow, "");
    } else {
      SetNotificationState(PriorityNotification::Off, "");
      SetActivityOfButton(false);
    }
  } else {
    SetNotificationState(PriorityNotification::Off, "");
    SetActivityOfButton(coins >= price);
    // Sent on each coin check that finds too few coins, not just on the first one.
    if (coins < price) GuiEvents::QuickBuyDeactivatedEvent.invoke();
  }
  RefreshPrice();
}

// Creature ids map to regions by whole division, so creature 13 belongs to region 13 / 6 = 2. A
// full region ends the purchase before any money is touched, and the notice is not opened again
// while one is already up.
void QuickBuyButton::BuyCreature() {
  PlanetItemWrapper* planet = CurrentPlanet();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!planet || !money) return;
  // Six creatures a region.
  if (GameHelper::IsRegionFull(creatureIndex / 6, -1)) {
    IPopupController* popups = PopupSystem::Instance();
    if (popups && !popups->GetActivePopup<NoRoomPopup>())
      if (NoRoomPopup* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(NoRoomData(creatureIndex));
    return;
  }
  // Read once, before the purchase is recorded, so that the amount tested and the amount removed
  // are the same.
  const double price = GetCurrentPrice();
  if (!money->IsEnoughtMoneyForRemove(price, TypeMoney::Coin)) return;
  if (!money->RemoveMoney(price, TypeMoney::Coin, true, false)) return;
  // Counted before the check further down, so the third purchase already ends the glow in that
  // same check.
  PlayerData::DataStatistic->GetData().ValueOfBoughtCatsForCoins += 1;
  planet->PlanetProgressData->CreatureWasBought(creatureIndex, TypeMoney::Coin);
  if (GameController* board = GameController::Instance()) board->CatBoughtHandler(creatureIndex, false);
  if (GuiController* gui = GuiController::Instance())
    if (UsersPathMainMenuButtons* menu = gui->GetUsersPathMainMenuButtons()) menu->CheckDnaButton();
  CheckButtonState(money->Coins(), TypeMoney::Coin);
  RefreshPrice();
}

void QuickBuyButton::start() {
  // The handlers hold a handle instead of a bare pointer and test it, so an event that arrives
  // after the button is gone is ignored.
  engine::Handle<QuickBuyButton> self(this);
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
    const auto check = [self](double amount, TypeMoney type) {
      if (self) self->CheckButtonState(amount, type);
    };
    subscribe(money->AddMoneyEvent, check);
    subscribe(money->RemoveMoneyEvent, check);
  }
  const auto refresh = [self] {
    if (self) self->RefreshPrice();
  };
  if (GuiController* gui = GuiController::Instance()) subscribe(gui->EndChangeRegionEvent, refresh);
  if (PlayerData::DataPlanets) subscribe(PlayerData::DataPlanets->OnPlanetChanged, refresh);
  CheckButtonState(PlayerData::DataResources ? PlayerData::DataResources->Coins() : 0, TypeMoney::Coin);
  // Needed on its own because the check returns before drawing anything when the resources or
  // statistics are absent.
  RefreshPrice();
}

void QuickBuyButton::on_destroy() {
  // The money and the planets outlive the scene.
  MainMenuButton::on_destroy();
}
