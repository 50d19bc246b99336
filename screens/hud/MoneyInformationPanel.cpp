/*
 * Keeps the coin, income and diamond texts and the store badge in step with the player's data. The
 * events serve only as signals: each refresh reads the present value again, so calls may repeat or
 * come in any order. start subscribes to them and then fills in the first values itself. Text and
 * badge handles may be empty, in which case their refresh does nothing.
 */
#include "screens/hud/MoneyInformationPanel.h"

#include <cmath>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/TimeController.h"
#include "economy/BoostersController.h"
#include "economy/CreaturePackController.h"
#include "economy/MegaTapController.h"
#include "economy/StrangeChestController.h"
#include "kit/GameHelper.h"
#include "screens/GuiController.h"

namespace {

bool IsEventRewardPlanet(int planetId) { return PlanetsDB::Current().IsEventRewardPlanet(planetId); }

}  // namespace

void MoneyInformationPanel::start() {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money) return;
  subscribe(money->CoinsPerSecond().CoinsPerSecondChangedEvent, [this] { RefreshCoinsPerSecond(); });
  // A currency change affects both the amount and the income, and the id it brings is passed on as
  // the planet id for the income.
  subscribe(CurrencyChangeController::OnCurrencyChange, [this](int32_t id) {
    RefreshCoinsPerSecond(id);
    RefreshNowCoins(id);
  });
  subscribe(money->AddMoneyEvent, [this](double count, TypeMoney type) { MoneyChanged(count, type); });
  subscribe(money->RemoveMoneyEvent, [this](double count, TypeMoney type) { MoneyChanged(count, type); });
  if (GuiController* gui = GuiController::Instance())
    if (UsersPathMainMenuButtons* menu = gui->GetUsersPathMainMenuButtons())
      subscribe(menu->OnRefresh, [this] { RefreshShopNotification(); });
  // A booster ends when the clock completes its timer: the income loses its colour then.
  subscribe(TimeController::Instance().TimerStatusChangedEvent, [this](TimerObject&) { RefreshCoinsPerSecond(-1); });
  // The events report changes only, so without these calls the texts would keep their initial
  // content until something happens.
  RefreshNowCoins();
  RefreshNowDiamonds();
  RefreshCoinsPerSecond(-1);
  RefreshShopNotification();
}

void MoneyInformationPanel::RefreshNowCoins() {
  if (!PlayerData::DataResources || !nowCoinsInfoText) return;
  nowCoinsInfoText->set_text(GameHelper::FormatPrice(PlayerData::DataResources->Coins(), true));
}

void MoneyInformationPanel::RefreshNowDiamonds() {
  if (!PlayerData::DataResources || !diamondsInfoText) return;
  diamondsInfoText->set_text(" " + GameHelper::FormatPrice(PlayerData::DataResources->Diamonds()));
}

void MoneyInformationPanel::RefreshCoinsPerSecond(int planetId) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money || !coinsPerSecondInfoText) return;
  // If there is no planet data, the id stays -1 and the check for an event reward planet below is
  // skipped.
  if (planetId == -1 && PlayerData::DataPlanets) planetId = PlayerData::DataPlanets->GetIdCurrentPlanet();
  // The income normally comes from converting the whole CoinsPerSecond object to a number. On an
  // event reward planet it is replaced by the single entry at the current planet's index, which is
  // an index and not the planet's id.
  double income = static_cast<double>(money->CoinsPerSecond());
  if (planetId >= 0 && IsEventRewardPlanet(planetId) && PlayerData::DataPlanets)
    income = money->CoinsPerSecond()[PlayerData::DataPlanets->GetIndexOfCurrentPlanet()];
  coinsPerSecondInfoText->set_text(IncomeText(income));
  const BoostersController* boosters = BoostersController::Instance();
  const bool boosted = boosters && boosters->IsBoosterActive(TypeBooster::Money2xTimer);
  // The colour is set on every refresh, also back to white, so the end of a booster needs no
  // handling of its own beyond another call.
  coinsPerSecondInfoText->color = boosted ? BoostedIncomeColor : engine::Color::white();
}

void MoneyInformationPanel::RefreshShopNotification() {
  if (!notification) return;
  const bool eventReward =
      PlayerData::DataPlanets && IsEventRewardPlanet(PlayerData::DataPlanets->GetIdCurrentPlanet());
  // An event reward planet turns the badge off before any store news is looked at.
  if (eventReward) {
    notification->SetPriority(PriorityNotification::Off);
    return;
  }
  bool news = false;
  if (std::shared_ptr<TimerObject> offer =
          TimeController::Instance().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore))
    news = PlayerData::DataStatistic && !PlayerData::DataStatistic->GetData().FirstSeenOfferInStore && !offer->IsDone;
  // The store's own news: the strange chest, the mega tap, a creature pack.
  news = news || StrangeChestController::IsChestFirstAppearedInStore() ||
         MegaTapController::IsChestFirstAppearedInStore() || CreaturePackController::IsCreaturePackAppearedInStore();
  // Any one piece of news is enough for the high priority, and the badge goes off again on the
  // first refresh that finds none.
  notification->SetPriority(news ? PriorityNotification::High : PriorityNotification::Off);
}

std::string MoneyInformationPanel::IncomeText(double income) {
  // Rounding down comes before the formatting, so an income of 0.8 is formatted as 0 and not as a
  // fraction.
  return GameHelper::FormatPrice(std::floor(income), true);
}

void MoneyInformationPanel::MoneyChanged(double /*countChanged*/, TypeMoney typeMoney) {
  // The changed amount is ignored: the total is read anew, so the text can't drift from the
  // balance. Other money types change nothing here.
  if (typeMoney == TypeMoney::Diamond) RefreshNowDiamonds();
  if (typeMoney == TypeMoney::Coin) RefreshNowCoins();
}
