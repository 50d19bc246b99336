/*
 * Keeps purchase counts per upgrade across runs, with nothing to prepare at the start of a run.
 * The magnet has one counter per region instead of a shared one.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The purchase counters of "LimitlessUpgrades".
struct LimitlessUpgradesDataModel : IExperimentDataModel {
  int32_t NumberOfPurchasingTheUpgradeScale = 0;
  int32_t NumberOfPurchasingTheUpgradeAutoBurst = 0;
  // Magnet regions count from 0 to 3, so there are four counters; each must also be named in the
  // record below.
  int32_t NumberOfPurchasingTheUpgradeMagnetRegion0 = 0;
  int32_t NumberOfPurchasingTheUpgradeMagnetRegion1 = 0;
  int32_t NumberOfPurchasingTheUpgradeMagnetRegion2 = 0;
  int32_t NumberOfPurchasingTheUpgradeMagnetRegion3 = 0;
  void Initialize() override {}
};
ENGINE_RECORD(LimitlessUpgradesDataModel, NumberOfPurchasingTheUpgradeScale, NumberOfPurchasingTheUpgradeAutoBurst,
              NumberOfPurchasingTheUpgradeMagnetRegion0, NumberOfPurchasingTheUpgradeMagnetRegion1,
              NumberOfPurchasingTheUpgradeMagnetRegion2, NumberOfPurchasingTheUpgradeMagnetRegion3)
