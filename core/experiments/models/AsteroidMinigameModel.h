/*
 * Keeps one saved click counter, starting at 0; Initialize leaves the loaded value alone.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The state of "AsteroidMinigame".
struct AsteroidMinigameModel : IExperimentDataModel {
  int32_t ClicksPerMissions = 0;
  void Initialize() override {}
};
ENGINE_RECORD(AsteroidMinigameModel, ClicksPerMissions)
