#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

// Legacy: hats of the single-world game.
struct HatsOfCatItem {
  int32_t IdUniverse = 0;
  int32_t IdCat = 0;
  std::vector<int32_t> BoughtHats{0};
};
ENGINE_RECORD(HatsOfCatItem, IdUniverse, IdCat, BoughtHats)
