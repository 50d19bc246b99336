#pragma once

#include <array>
#include <memory>

#include "core/data/PlanetLevelData.h"
#include "engine/core/Event.h"

class ImprovementDataItemWrapper;
class PlanetProgressDataWrapper;

// One planet's level. Merges fill a target; a full target lets the player take the level reward, the next target
// follows a fixed ladder and the bought merge scale lowers every target by its percentage.
class PlanetLevelDataWrapper {
 public:
  PlanetLevelDataWrapper(std::shared_ptr<PlanetLevelData> record, PlanetProgressDataWrapper& progress);
  PlanetLevelDataWrapper(const PlanetLevelDataWrapper&) = delete;
  PlanetLevelDataWrapper& operator=(const PlanetLevelDataWrapper&) = delete;

  // The new level.
  engine::Event<int> LevelUpEvent;
  engine::Event<> ProgresChangeEvent;

  PlanetLevelData& GetData() { return *planetLevelData; }

  int GetLevel() const { return planetLevelData->Level; }
  int GetTarget() const { return planetLevelData->Target; }
  int GetMerges() const { return planetLevelData->NumberOfMerges; }
  // False while a level reward waits to be taken.
  bool IsRewardGotten() const { return isRewardGotten; }

  int GetDecreasePercent() const;
  // The target after the merge-scale discount.
  int GetFullTarget() const;
  float GetProgress() const;
  // The income factor of the planet's level, as shown to the player.
  float GetPlanetLevelBonusMultiply() const;
  // The income bonus in whole percent, as the player reads it: the level less one.
  int GetBonusPercent() const;

  void CheckConditionsOfFullness();
  void AddMerge();
  // After the merge scale changed.
  void Refresh();
  void GetReward();
  int GetTargetByLevel(int level, int previousTarget) const;

  void Unsubscribe() { LevelUpEvent.clear(); }
  void Dispose();

 private:
  bool IsMergeScaleBought() const;

  std::shared_ptr<PlanetLevelData> planetLevelData;
  ImprovementDataItemWrapper* mergeScaleImprovement = nullptr;  // owned by the planet's improvements wrapper
  bool isRewardGotten = true;
  // Target additions for levels 61 to 74.
  std::array<int, 14> additionArray{15, 14, 15, 14, 14, 15, 14, 15, 14, 14, 26, 25, 25, 18};
};
