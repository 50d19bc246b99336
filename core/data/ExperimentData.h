#pragma once

#include "engine/json/Record.h"

// Legacy experiment flags of the player save (not the experiments save); absent in new saves.
struct ExperimentData {
  bool IsUsingNewUpgradeSystem = false;
};
ENGINE_RECORD(ExperimentData, IsUsingNewUpgradeSystem)
