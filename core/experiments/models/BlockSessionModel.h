/*
 * Keeps region states per planet and a tooltip flag across runs, along with the settings version
 * that ends the waiting.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "core/experiments/models/PlanetRegionStatus.h"
#include "engine/json/Record.h"

// The regions of "BlockSession"; it waits for a remote settings version.
struct BlockSessionModel : IExperimentDataModel {
  int32_t SettingsVersion = -1;
  // A new model starts with one default element, not an empty list.
  std::vector<PlanetRegionStatus> Planets = std::vector<PlanetRegionStatus>(1);
  bool IsTooltipShowedAtTheFirstTime = false;

  void Initialize() override;

 private:
  // Not in the record, so never saved.
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(BlockSessionModel, SettingsVersion, Planets, IsTooltipShowedAtTheFirstTime)
