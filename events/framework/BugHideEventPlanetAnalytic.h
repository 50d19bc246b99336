#pragma once

#include "core/PlayerData.h"

// The two player counters of event planets found hidden while their world ran; a new season starts them over.
class BugHideEventPlanetAnalytic {
 public:
  static void ClearDataWithNewSeason() {
    if (!PlayerData::DataStatistic) return;
    PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
    statistics.HideEventPlanetBug_bugCatch = 0;
    statistics.HideEventPlanetBug_haveAutorisation = 0;
  }
};
