#pragma once

#include <memory>
#include <utility>

#include "core/data/ImprovementData.h"
#include "core/data/TypeImprovement.h"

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

 private:
  std::shared_ptr<ImprovementData> improvementData;
  TypeImprovement typeImprovement;
};
