/*
 * Tracks a planet's level, starting at level 1 with a target of 10 and no merges.
 */
#pragma once

#include <cstdint>

#include "engine/json/Record.h"

struct PlanetLevelData {
  int32_t Level = 1;
  int32_t Target = 10;
  int32_t NumberOfMerges = 0;
};
ENGINE_RECORD(PlanetLevelData, Level, Target, NumberOfMerges)
