#pragma once

#include <cstdint>
#include <vector>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "core/experiments/models/NebulaGameData.h"
#include "engine/json/Record.h"

// The nebulas of "NebulaMergeGame". An empty list counts as absent: the save writes no empty marker of its own.
struct NebulaMergeGameModel : IExperimentDataModel {
  static constexpr int PlanetCount = 5;

  std::vector<bool> PlanetMerge;
  std::vector<bool> OpenNebulas;
  int32_t SettingsVersion = -1;
  std::vector<::NebulaGameData> NebulaGameData;

  void Initialize() override;

 private:
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(NebulaMergeGameModel, PlanetMerge, OpenNebulas, SettingsVersion, NebulaGameData)
