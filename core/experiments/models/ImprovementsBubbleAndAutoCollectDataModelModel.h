/*
 * Keeps two separate purchase counters, for bubble and bank upgrades, across runs. Both start at 0
 * and Initialize leaves them untouched.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The counters of "ImprovementsBubbleAndAutoCollect".
struct ImprovementsBubbleAndAutoCollectDataModelModel : IExperimentDataModel {
  int32_t NumberOfBubbleUpgradesPurchased = 0;
  int32_t NumberOfBankUpgradesPurchased = 0;
  void Initialize() override {}
};
ENGINE_RECORD(ImprovementsBubbleAndAutoCollectDataModelModel, NumberOfBubbleUpgradesPurchased,
              NumberOfBankUpgradesPurchased)
