#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"

namespace gametest {

// The planet the player is on, and its board's resources.
inline PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
inline PlanetResourceData& Field() { return Planet().GetData().PlanetResourceData; }

// The player's diamonds set to exactly that many.
inline void SetDiamonds(uint64_t diamonds) {
  PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
  money.RemoveMoney(static_cast<double>(money.Diamonds()), TypeMoney::Diamond, false, true);
  money.AddMoney(static_cast<double>(diamonds), TypeMoney::Diamond, false);
}

// A player who saved before, with a few diamonds (and some in the safe), for a game started after it.
inline void StoreSave(uint64_t diamonds, uint64_t safe = 0) {
  SaveData save;
  save.SaveCount = 7;
  save.ResourcesData.Diamonds = diamonds;
  save.ResourcesData.DiamondsInSafe = safe;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
}

// A player far enough on to have flown a mission (the roulette ship is on the map), who has seen this version's
// news, saved before the game starts.
inline bool StoreSaveThatFlewAMission() {
  SaveData save;
  save.SaveCount = 7;
  save.ProgressData.HasStartedFistMission = true;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  return SaveController::SavePrefData("Data", save);
}

}  // namespace gametest
