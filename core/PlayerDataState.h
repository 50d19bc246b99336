#pragma once

#include <memory>

#include "core/InitedEvent.h"

class PlayerAchievementDataWrapper;
class PlayerPlanetsDataWrapper;
class PlayerProgressDataWrapper;
class PlayerResourcesDataWrapper;
class PlayerStatisticDataWrapper;
class PlayerTimersDataWrapper;
class PlayerVideoAdsDataWrapper;
class SaveManagerBase;

// What the player-data root holds, as the rest of core (the wrappers, the clock, the saves) reads it. Those files
// include this and the header of each wrapper they call, never PlayerData.h, which includes them all to build
// them; the layers above read the same names through PlayerData. A wrapper is null until PlayerData has built it.
class PlayerDataState {
 public:
  // ProcessState: put back by PlayerData::Reset
  static inline bool CanSaving = true;

  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerStatisticDataWrapper> DataStatistic;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerProgressDataWrapper> DataProgress;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerResourcesDataWrapper> DataResources;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerTimersDataWrapper> DataTimers;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerVideoAdsDataWrapper> DataVideoAds;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerPlanetsDataWrapper> DataPlanets;
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<PlayerAchievementDataWrapper> DataAchievement;

  static bool IsInited() { return isInited; }
  static InitedEvent& PlayerDataInitedEvent() { return initedEvent; }
  static SaveManagerBase* GetSaveManager() { return saveManager.get(); }

 protected:
  // ProcessState: put back by PlayerData::Reset
  static std::unique_ptr<SaveManagerBase> saveManager;
  // ProcessState: put back by PlayerData::Reset
  static inline bool isInited = false;
  // ProcessState: put back by PlayerData::Reset
  static inline InitedEvent initedEvent{isInited};
};
