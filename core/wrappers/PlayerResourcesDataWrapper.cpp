/*
 * Holds the player's balances in memory as doubles and moves them between play, statistics and the
 * saved record. The constructor repairs and migrates the record and loads it into the holders;
 * gains and spending then change the holders, and RefreshSaveMoney copies them back. Coin
 * operations act on the currency chosen by CurrencyChangeController, except planet income, which
 * finds its currency through the planet. Statistics and planets come from PlayerDataState and may
 * be absent, in which case the steps that need them are skipped.
 */
#include "core/wrappers/PlayerResourcesDataWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/PlayerDataState.h"
#include "core/planets/PlanetsDB.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/values/NumberConversions.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapperInitializer.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "core/wrappers/QuestProgress.h"

namespace {

// A NaN balance would stick for ever (every sum with it is NaN), so it counts as nothing.
double NotNaN(double value) { return std::isnan(value) ? 0 : value; }

PlayerStatisticData* Statistics() {
  return PlayerDataState::DataStatistic ? &PlayerDataState::DataStatistic->PlayerStatisticData() : nullptr;
}

const PlanetData* PlanetOfId(int32_t idPlanet) { return PlanetsDB::Current().GetPlanet(idPlanet); }

}  // namespace

PlayerResourcesDataWrapper::PlayerResourcesDataWrapper(PlayerResourcesData& data) : playerResourcesData(&data) {
  // A record without a list starts it from its single MoneyBox; the loop below then pads it to
  // five, so one box is joined by those of currencies 1 to 4.
  if (data.MoneyBoxes.empty()) data.MoneyBoxes.push_back(std::make_shared<MoneyBoxData>(data.MoneyBox));
  for (auto i = static_cast<int32_t>(data.MoneyBoxes.size()); i < CurrencyCount; ++i)
    data.MoneyBoxes.push_back(std::make_shared<MoneyBoxData>(static_cast<TypeCoins>(i)));
  for (auto& box : data.MoneyBoxes) {
    if (!box) box = std::make_shared<MoneyBoxData>();
    moneyBoxes.push_back(std::make_unique<MoneyBoxDataWrapper>(box));
  }

  // Must precede the migration below: a negative or NaN Money becomes 0 here and so is not carried
  // over.
  PlayerResourcesDataWrapperInitializer(data).Initialize();

  sDiamond = static_cast<double>(data.Diamonds);
  sDiamondInSafe = static_cast<double>(data.DiamondsInSafe);

  if (data.SpecialMoney.size() < CurrencyCount) data.SpecialMoney.resize(CurrencyCount, 0.0);
  // Moves a balance from the single field into currency 0: Money 500 with an empty first slot
  // becomes 500 in the slot and 0 in Money. Clearing the source stops a second move once those
  // coins are spent.
  if (data.SpecialMoney[0] == 0 && data.Money != 0) {
    data.SpecialMoney[0] = data.Money;
    data.Money = 0;
  }
  for (double coins : data.SpecialMoney) {
    // Infinity would survive any spending, so it becomes the largest finite double. The loop works
    // on a copy; the record gets the corrected value at the next RefreshSaveMoney.
    if (std::isinf(coins)) coins = std::numeric_limits<double>::max();
    sSpecialCoins.emplace_back(NotNaN(coins));
  }

  sSpendedForUpdatesDiamonds = static_cast<double>(data.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades);
  sSpendedForUpdatesCoins = NotNaN(data.SpendedResourcesForUpgrades.SpendMoneyForUpgrades);
}

// Hands writers the holder itself and throws for an unknown currency, where GetCoins answers 0.
SDouble& PlayerResourcesDataWrapper::CoinBalance(int32_t currency) {
  if (currency < 0 || currency >= static_cast<int32_t>(sSpecialCoins.size()))
    throw std::logic_error("PlayerResourcesDataWrapper: no coin balance for currency " + std::to_string(currency));
  return sSpecialCoins[currency];
}

void PlayerResourcesDataWrapper::SetDiamonds(double value) {
  // Diamonds are whole unsigned numbers in the save: never below zero.
  sDiamond = std::max(0.0, NotNaN(value));
}

void PlayerResourcesDataWrapper::AddMoney(double count, TypeMoney typeGoods, bool visual) {
  if (typeGoods == TypeMoney::Coin) {
    SDouble& balance = CoinBalance(CurrencyChangeController::Currency);
    balance = NotNaN(std::abs(balance.Value() + count));
    if (PlayerStatisticData* statistics = Statistics()) {
      statistics->EcGoldDaily += count;
      statistics->EcGoldOverall += count;
    }
    QuestProgress::TrackProgress(QuestType::GainMoney, TruncateToInt64(count));
  } else if (typeGoods == TypeMoney::Diamond) {
    SetDiamonds(sDiamond.Value() + count);
    if (PlayerStatisticData* statistics = Statistics(); statistics && visual) {
      statistics->EcCrystalDaily += count;
      statistics->EcCrystalOverall += count;
    }
  }
  // Raised after the balance has changed, so listeners read the new amount.
  if (visual) AddMoneyEvent.invoke(count, typeGoods);
}

// A price equal to the balance is affordable, while a NaN price fails the comparison. Other money
// types are refused, which makes RemoveMoney return false for them unless hardRemove is set.
bool PlayerResourcesDataWrapper::IsEnoughtMoneyForRemove(double count, TypeMoney typeGoods) const {
  if (typeGoods == TypeMoney::Coin) return Coins() >= count;
  if (typeGoods == TypeMoney::Diamond) return sDiamond.Value() >= count;
  return false;
}

bool PlayerResourcesDataWrapper::RemoveMoney(double count, TypeMoney typeGoods, bool visual, bool hardRemove) {
  if (hardRemove) {
    HardRemoveMoney(count, typeGoods, visual);
    return true;
  }
  if (!IsEnoughtMoneyForRemove(count, typeGoods)) return false;
  if (typeGoods == TypeMoney::Coin) {
    SDouble& balance = CoinBalance(CurrencyChangeController::Currency);
    balance = NotNaN(balance.Value() - count);
    if (PlayerStatisticData* statistics = Statistics()) statistics->GoldSpentDaily += count;
  } else if (typeGoods == TypeMoney::Diamond) {
    SetDiamonds(sDiamond.Value() - count);
    if (PlayerStatisticData* statistics = Statistics(); statistics && visual) statistics->CrystalsSpentDaily += count;
  }
  if (visual) RemoveMoneyEvent.invoke(count, typeGoods);
  return true;
}

void PlayerResourcesDataWrapper::HardRemoveMoney(double count, TypeMoney typeGoods, bool visual) {
  if (typeGoods == TypeMoney::Coin) {
    SDouble& balance = CoinBalance(CurrencyChangeController::Currency);
    // A balance of 30 less 50 gives -20 and is stored as 0; a NaN result fails the comparison and
    // also becomes 0. The statistics take the full 50.
    const double left = balance.Value() - count;
    balance = left > 0 ? left : 0.0;
    if (PlayerStatisticData* statistics = Statistics()) statistics->GoldSpentDaily += count;
  } else if (typeGoods == TypeMoney::Diamond) {
    if (PlayerStatisticData* statistics = Statistics(); statistics && visual) statistics->CrystalsSpentDaily += count;
    SetDiamonds(sDiamond.Value() - count);
  }
  if (visual) RemoveMoneyEvent.invoke(count, typeGoods);
}

// Goes from list index to planet id to database entry to find the currency, so a planet earns its
// own coins even while another one is active. A planet missing at any step drops the income
// quietly.
void PlayerResourcesDataWrapper::AddCoinsToPlanet(double count, int32_t indexPlanet) {
  if (!PlayerDataState::DataPlanets) return;
  const auto& planets = PlayerDataState::DataPlanets->GetData().PlanetsList;
  if (indexPlanet < 0 || indexPlanet >= static_cast<int32_t>(planets.size()) || !planets[indexPlanet]) return;
  const PlanetData* planet = PlanetOfId(planets[indexPlanet]->IdPlanet);
  if (!planet) return;
  SDouble& balance = CoinBalance(static_cast<int32_t>(planet->PlanetCurrency));
  balance = NotNaN(std::abs(balance.Value() + count));
}

double PlayerResourcesDataWrapper::Coins() const { return GetCoins(CurrencyChangeController::GetCurrency()); }

double PlayerResourcesDataWrapper::GetCoins(TypeCoins currency) const {
  const auto index = static_cast<std::size_t>(currency);
  return index < sSpecialCoins.size() ? NotNaN(sSpecialCoins[index].Value()) : 0;
}

uint64_t PlayerResourcesDataWrapper::Diamonds() const { return ToUInt64Floored(sDiamond.Value()); }

void PlayerResourcesDataWrapper::AddDiamondsInSafe(double count) {
  // Stored without the multiplier, which is applied on reading and payout: 3 diamonds are shown as
  // 10, since 3 * 3.5 is 10.5.
  sDiamondInSafe = NotNaN(sDiamondInSafe.Value() + count);
}

uint64_t PlayerResourcesDataWrapper::DiamondsInSafe() const {
  return ToUInt64Floored(sDiamondInSafe.Value() * DiamondSafeMultiplier);
}

void PlayerResourcesDataWrapper::GetDiamondFromSave() {
  // Pays the unrounded worth: 20 diamonds and 3 in the safe make 30.5, saved as 30. The safe is
  // emptied before the save, otherwise the record would hold the paid diamonds in both places.
  SetDiamonds(sDiamond.Value() + sDiamondInSafe.Value() * DiamondSafeMultiplier);
  sDiamondInSafe = 0.0;
  RefreshSaveMoney();
}

void PlayerResourcesDataWrapper::RefreshSaveMoney() {
  PlayerResourcesData& data = *playerResourcesData;
  // Fractions of diamonds stay in the holders and are dropped from the record, so they last until
  // the next load.
  data.Diamonds = ToUInt64Floored(sDiamond.Value());
  data.DiamondsInSafe = ToUInt64Floored(sDiamondInSafe.Value());
  data.SpecialMoney.resize(sSpecialCoins.size());
  for (std::size_t i = 0; i < sSpecialCoins.size(); ++i) data.SpecialMoney[i] = NotNaN(sSpecialCoins[i].Value());
  data.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades = ToUInt64Floored(sSpendedForUpdatesDiamonds.Value());
  data.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = sSpendedForUpdatesCoins.Value();
}

// Diamonds are cut to whole ones, so 2.9 adds 2; coins keep their fraction.
void PlayerResourcesDataWrapper::SpendForUpgrades(double value, TypeMoney typeMoney) {
  if (typeMoney == TypeMoney::Diamond)
    sSpendedForUpdatesDiamonds = sSpendedForUpdatesDiamonds.Value() + std::trunc(value);
  else if (typeMoney == TypeMoney::Coin)
    sSpendedForUpdatesCoins = sSpendedForUpdatesCoins.Value() + value;
}

uint64_t PlayerResourcesDataWrapper::SpendedDiamondsForUpgrades() const {
  return ToUInt64Floored(sSpendedForUpdatesDiamonds.Value());
}

void PlayerResourcesDataWrapper::ResetSpendedMoneyForUpdates() {
  // Holders and record are cleared together: with the record alone, the next RefreshSaveMoney
  // would write the old totals back.
  sSpendedForUpdatesCoins = 0.0;
  sSpendedForUpdatesDiamonds = 0.0;
  playerResourcesData->SpendedResourcesForUpgrades.SpendDiamondsForUpgrades = 0;
  playerResourcesData->SpendedResourcesForUpgrades.SpendMoneyForUpgrades = 0;
}

MoneyBoxDataWrapper* PlayerResourcesDataWrapper::MoneyBox() {
  return PlayerDataState::DataPlanets ? GetMoneyBox(PlayerDataState::DataPlanets->GetIdCurrentPlanet()) : nullptr;
}

MoneyBoxDataWrapper* PlayerResourcesDataWrapper::GetMoneyBox(int32_t idPlanet) {
  const PlanetData* planet = PlanetOfId(idPlanet);
  if (!planet) return nullptr;
  // Boxes are matched by currency and not by position, so planets with the same currency share a
  // box.
  for (auto& box : moneyBoxes)
    if (box->TypeCoins == planet->PlanetCurrency) return box.get();
  return nullptr;
}

void PlayerResourcesDataWrapper::AddFriend(const std::string& friendId) {
  auto& friends = playerResourcesData->Friends;
  if (std::find(friends.begin(), friends.end(), friendId) == friends.end()) friends.push_back(friendId);
}

bool PlayerResourcesDataWrapper::HasReciept(std::string_view reciept) const {
  const auto& receipts = playerResourcesData->Receipts;
  return std::find(receipts.begin(), receipts.end(), reciept) != receipts.end();
}

void PlayerResourcesDataWrapper::AddFriendToMission(const std::string& uid) {
  // Without a current mission nothing is stored. Unlike AddFriend, a repeated id is appended
  // again.
  if (auto mission = playerResourcesData->CurrentMissionData) mission->AttachedFriends.push_back(uid);
}

bool PlayerResourcesDataWrapper::DoesMissionFriendsContain(std::string_view uid) const {
  auto mission = playerResourcesData->CurrentMissionData;
  if (!mission) return false;
  return std::find(mission->AttachedFriends.begin(), mission->AttachedFriends.end(), uid) !=
         mission->AttachedFriends.end();
}

// Balances are not written back here, so a caller who wants them kept runs RefreshSaveMoney first.
void PlayerResourcesDataWrapper::Dispose() {
  AddMoneyEvent.clear();
  RemoveMoneyEvent.clear();
  coinsPerSecond->Dispose();
}
