#pragma once

#include <memory>
#include <utility>

#include "core/data/ImprovementData.h"
#include "core/data/TypeImprovement.h"
#include "core/planets/ImprovementLevelInfo.h"

// One improvement record of a planet.
class ImprovementDataItemWrapper {
 public:
  ImprovementDataItemWrapper(TypeImprovement typeImprovement, std::shared_ptr<ImprovementData> improvementData)
      : improvementData(std::move(improvementData)), typeImprovement(typeImprovement) {}

  TypeImprovement GetTypeImprovement() const { return typeImprovement; }
  ImprovementData& GetData() { return *improvementData; }

  int Level() const { return improvementData->level; }
  // Answers the level before the increment.
  int AddLevel() { return improvementData->level++; }
  void ResetLevel() { improvementData->level = 0; }
  void HardSetLevel(int newLevel) { improvementData->level = newLevel; }
  void SetAsBought() {
    improvementData->WasTheFirstPurchase = true;
    improvementData->IsBoughtForUsing = true;
    improvementData->IsActive = true;
  }
  void SetAsShowed() { improvementData->IsShowed = true; }
  void AddMerge() { ++improvementData->mergesBeforeActivating; }
  bool IsAccessibleAndEnoughtMerges() const {
    return improvementData->IsAccessible && improvementData->mergesBeforeActivating > 2;
  }

  bool IsActive() const { return improvementData->IsActive; }
  void SetIsActive(bool value) { improvementData->IsActive = value; }
  int TimesBought() const { return improvementData->timesBought; }
  void SetTimesBought(int value) { improvementData->timesBought = value; }
  bool IsAccessible() const { return improvementData->IsAccessible; }
  void SetIsAccessible(bool value) { improvementData->IsAccessible = value; }
  bool WasTheFirstPurchase() const { return improvementData->WasTheFirstPurchase; }
  bool IsBoughtForUsing() const { return improvementData->IsBoughtForUsing; }
  bool IsShowed() const { return improvementData->IsShowed; }

  // Catalogue levels of this record, for the upgrades shop and the readers of the effects.
  // The level in use; a saved level past the catalogue's end is first clamped to the last level.
  const ImprovementLevelInfo* GetCurrentLevelInfo();
  // Null at the last level.
  const ImprovementLevelInfo* GetNextLevelInfo() const;
  bool IsLastUpgrade() const { return GetNextLevelInfo() == nullptr; }
  // The first purchase buys level 0, every later one the next level; null once nothing is left to buy.
  const ImprovementLevelInfo* GetLevelInfoToBuy();

 private:
  std::shared_ptr<ImprovementData> improvementData;
  TypeImprovement typeImprovement;
};
