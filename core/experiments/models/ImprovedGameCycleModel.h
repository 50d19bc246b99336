/*
 * Keeps a purchase counter and four progress flags across runs. They start at zero and false, and
 * Initialize does nothing, so it never resets loaded progress.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The state of "ImprovedGameCycle".
struct ImprovedGameCycleModel : IExperimentDataModel {
  int32_t NumberOfBoughtDna = 0;
  bool IsButtonOpened = false;
  bool HasUnlockedUpgrades = false;
  bool HasOpenedStoreOnce = false;
  bool HasOpenedStoreTwice = false;
  void Initialize() override {}
};
ENGINE_RECORD(ImprovedGameCycleModel, NumberOfBoughtDna, IsButtonOpened, HasUnlockedUpgrades, HasOpenedStoreOnce,
              HasOpenedStoreTwice)
