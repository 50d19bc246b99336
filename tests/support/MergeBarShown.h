#pragma once

#include "core/PlayerData.h"
#include "screens/hud/MergeScaleController.h"
#include "support/GameDriver.h"

namespace gametest {

// The current planet's first eight creatures opened (without their popups), which brings the merge bar.
inline void ShowMergeBar(GameDriver& game) {
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 8; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  MergeScaleController::Refresh();
  game.Step();
}

}  // namespace gametest
