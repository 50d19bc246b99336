#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

// The five regions of one planet under "BlockSession": which are open and their merges.
struct PlanetRegionStatus {
  std::vector<bool> Status{true, false, false, false, true};
  std::vector<int32_t> NumberOfMerges = std::vector<int32_t>(5, 0);
};
ENGINE_RECORD(PlanetRegionStatus, Status, NumberOfMerges)
