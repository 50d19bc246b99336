#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CapsuleItem.h"
#include "core/data/CatItem.h"
#include "core/data/HatsOfCatItem.h"
#include "core/data/MissionData.h"
#include "core/data/MoneyBoxData.h"
#include "core/data/SpendedResourcesForUpgrades.h"
#include "core/data/StoreBoxItem.h"
#include "engine/json/Record.h"

// The player's money.
struct PlayerResourcesData {
  bool NoAds = false;
  uint64_t Diamonds = 0;
  double Money = 0;                  // coins of the single-currency game
  std::vector<double> SpecialMoney;  // coins per TypeCoins; empty until made
  uint64_t DiamondsInSafe = 0;
  ::SpendedResourcesForUpgrades SpendedResourcesForUpgrades;
  MoneyBoxData MoneyBox{TypeCoins::Default};  // legacy single piggy bank
  std::vector<std::shared_ptr<MoneyBoxData>> MoneyBoxes;
  std::shared_ptr<MissionData> CurrentMissionData;  // null: no mission running
  std::vector<std::string> Friends;
  std::vector<std::string> Receipts;
  // Legacy board of the single-world game. Its DoubleCoinsTimeLeft time span is neither read nor written.
  std::vector<std::shared_ptr<HatsOfCatItem>> BoughtHatsForEachCatInUniverse;
  std::vector<CapsuleItem> Capsules;
  std::vector<std::shared_ptr<CatItem>> Cats;
  std::vector<std::shared_ptr<StoreBoxItem>> StoreBoxes;
  int32_t CatUniqIdCounter = 1;
  // Store ids of bought specials not granted yet (bought before the board was up, or with no grant yet).
  std::vector<std::string> OwedStorePurchases;
};
ENGINE_RECORD(PlayerResourcesData, NoAds, Diamonds, Money, SpecialMoney, DiamondsInSafe, SpendedResourcesForUpgrades,
              MoneyBox, MoneyBoxes, CurrentMissionData, Friends, Receipts, BoughtHatsForEachCatInUniverse, Capsules,
              Cats, StoreBoxes, CatUniqIdCounter, OwedStorePurchases)
