#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/MissionData.h"
#include "core/data/PlayerResourcesData.h"
#include "core/data/TypeMoney.h"
#include "core/values/SDouble.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "core/wrappers/MoneyBoxDataWrapper.h"
#include "engine/core/Event.h"

// The player's money for the whole run: coins per currency, diamonds, the diamond safe, the upgrade spending and
// the piggy banks. Balances live in obscured holders and reach the record only through RefreshSaveMoney.
//
// The visual flag of the money operations decides whether the added and removed events are raised (they drive the
// counter animations and the spending statistics) and whether diamonds are counted in the statistics.
class PlayerResourcesDataWrapper {
 public:
  static constexpr int CurrencyCount = 5;
  // Diamonds collected in the diamond safe are worth this many each when shown or paid out.
  static constexpr float DiamondSafeMultiplier = 3.5f;

  explicit PlayerResourcesDataWrapper(PlayerResourcesData& data);

  engine::Event<double, TypeMoney> AddMoneyEvent;
  engine::Event<double, TypeMoney> RemoveMoneyEvent;

  void AddMoney(double count, TypeMoney typeGoods, bool visual = true);
  bool IsEnoughtMoneyForRemove(double count, TypeMoney typeGoods) const;
  bool RemoveMoney(double count, TypeMoney typeGoods, bool visual = true, bool hardRemove = false);
  // Unchecked spending; the balance stops at 0.
  void HardRemoveMoney(double count, TypeMoney typeGoods, bool visual = true);
  // Income of the planet at this list index, in that planet's own currency: no statistics, no event.
  void AddCoinsToPlanet(double count, int32_t indexPlanet);

  // The balance of the current coin currency.
  double Coins() const;
  double GetCoins(TypeCoins currency) const;
  uint64_t Diamonds() const;

  void AddDiamondsInSafe(double count);
  // What the safe is worth: its diamonds times the safe multiplier, fraction dropped.
  uint64_t DiamondsInSafe() const;
  void GetDiamondFromSave();

  void RefreshSaveMoney();

  void SpendForUpgrades(double value, TypeMoney typeMoney);
  double SpendedCoinsForUpgrades() const { return sSpendedForUpdatesCoins.Value(); }
  uint64_t SpendedDiamondsForUpgrades() const;
  void ResetSpendedMoneyForUpdates();
  // False while a refund after a cloud restore is pending.
  bool AreResourcesRestored() const { return playerResourcesData->SpendedResourcesForUpgrades.IsGivenBack; }

  // The piggy bank of the active planet's currency, or null.
  MoneyBoxDataWrapper* MoneyBox();
  MoneyBoxDataWrapper* GetMoneyBox(int32_t idPlanet);
  const std::vector<std::unique_ptr<MoneyBoxDataWrapper>>& GetMoneyBoxes() const { return moneyBoxes; }

  bool NoAds() const { return playerResourcesData->NoAds; }
  void SetNoAds(bool value) { playerResourcesData->NoAds = value; }
  int32_t GetNewUniqueIdOfCat() { return playerResourcesData->CatUniqIdCounter++; }

  int32_t GetNumberOfFriends() const { return static_cast<int32_t>(playerResourcesData->Friends.size()); }
  void AddFriend(const std::string& friendId);
  bool HasReciept(std::string_view reciept) const;
  void AddReceipt(const std::string& reciept) { playerResourcesData->Receipts.push_back(reciept); }

  std::shared_ptr<MissionData> GetCurrentMissionData() const { return playerResourcesData->CurrentMissionData; }
  void SetCurrentMissionData(std::shared_ptr<MissionData> data) {
    playerResourcesData->CurrentMissionData = std::move(data);
  }
  void AddFriendToMission(const std::string& uid);
  bool DoesMissionFriendsContain(std::string_view uid) const;

  PlayerResourcesData& GetData() { return *playerResourcesData; }
  // The income calculator, made with the wrapper.
  ::CoinsPerSecond& CoinsPerSecond() { return *coinsPerSecond; }

  void Dispose();

 private:
  SDouble& CoinBalance(int32_t currency);
  void SetDiamonds(double value);

  SDouble sDiamond;
  SDouble sDiamondInSafe;
  std::vector<SDouble> sSpecialCoins;
  SDouble sSpendedForUpdatesCoins;
  SDouble sSpendedForUpdatesDiamonds;
  PlayerResourcesData* playerResourcesData;
  std::vector<std::unique_ptr<MoneyBoxDataWrapper>> moneyBoxes;
  std::unique_ptr<::CoinsPerSecond> coinsPerSecond = std::make_unique<::CoinsPerSecond>();
};
