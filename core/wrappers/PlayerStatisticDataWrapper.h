#pragma once

#include <cstdint>

#include "core/data/PlayerStatisticData.h"
#include "core/data/TypeAdWarning.h"
#include "engine/core/Event.h"

// The statistics record for the whole run: sessions and their durations, the day number, taps, missions and the
// first-time ad warnings. Every other counter is a shared blackboard the features change through
// PlayerStatisticData().
class PlayerStatisticDataWrapper {
 public:
  // A record made before the tap threshold existed starts counting from here.
  static constexpr int32_t OldRecordTapThreshold = 20;

  explicit PlayerStatisticDataWrapper(::PlayerStatisticData& data);
  // A pending session start must not outlive the wrapper.
  ~PlayerStatisticDataWrapper();
  PlayerStatisticDataWrapper(const PlayerStatisticDataWrapper&) = delete;
  PlayerStatisticDataWrapper& operator=(const PlayerStatisticDataWrapper&) = delete;

  engine::Event<int32_t> TapOnCatEvent;
  engine::Event<> x2TapCatEvent;

  ::PlayerStatisticData& PlayerStatisticData() { return *playerStatisticData; }
  ::PlayerStatisticData& GetData() { return *playerStatisticData; }

  int32_t GetNowSession() const { return playerStatisticData->Session; }
  int32_t GetSession() const { return GetNowSession(); }

  // Once per run, at the first clock synchronisation after the game starts.
  void NewSession();
  // Runs NewSession at the next synchronisation, or at once when the clock already is synchronised.
  void SubscribeNewSession();
  // At game start: closes the previous run's session.
  void CompliteLastSession();
  // Before every save: adds the time since the last check point.
  void RefreshSessionDuration();
  // Whole days since the first day.
  int32_t CurrentDay();

  void AddGlobalTap(int32_t catID);
  int32_t CountGlobalTappedCats() const { return playerStatisticData->CountGlobalTappedCats; }
  void SetCountGlobalTappedCats(int32_t value);
  int32_t CountGotX2Effect() const { return playerStatisticData->CountGotX2Effect; }
  void SetCountGotX2Effect(int32_t value);

  void AddCompletedMission();

  double SpendedCoins() const { return playerStatisticData->spendCoinsAtLastSession; }
  void SetSpendedCoins(double value) { playerStatisticData->spendCoinsAtLastSession = value; }
  double SpendedDiamond() const { return playerStatisticData->spendCrystalsAtLastSession; }
  void SetSpendedDiamond(double value) { playerStatisticData->spendCrystalsAtLastSession = value; }
  double SpentCoinsForAllGame() const { return playerStatisticData->SpentCoinsForAllGame; }
  void SetSpentCoinsForAllGame(double value) { playerStatisticData->SpentCoinsForAllGame = value; }
  double SpentDiamondForAllGame() const { return playerStatisticData->SpentDiamondForAllGame; }
  void SetSpentDiamondForAllGame(double value) { playerStatisticData->SpentDiamondForAllGame = value; }
  int32_t CountOpenedCatsShop() const { return playerStatisticData->CountOpenedCatsShop; }
  void SetCountOpenedCatsShop(int32_t value) { playerStatisticData->CountOpenedCatsShop = value; }
  int32_t CountOpenedUpgradeShop() const { return playerStatisticData->CountOpenedUpgradeShop; }
  void SetCountOpenedUpgradeShop(int32_t value) { playerStatisticData->CountOpenedUpgradeShop = value; }
  int32_t CountChangeRegions() const { return playerStatisticData->CountChangeRegions; }
  void SetCountChangeRegions(int32_t value) { playerStatisticData->CountChangeRegions = value; }
  bool HasSeenChestInCreatureStore() const { return playerStatisticData->HasSeenChestInCreatureStore; }
  void SetHasSeenChestInCreatureStore(bool value) { playerStatisticData->HasSeenChestInCreatureStore = value; }

  bool IsTypeAdWarningShowed(TypeAdWarning type) const;
  void SetAdWarningAsShowed(TypeAdWarning type);

  void Dispose() { TapOnCatEvent.clear(); }

 private:
  void InitShowedRewardItemsInfo();

  ::PlayerStatisticData* playerStatisticData;
};
