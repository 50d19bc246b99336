/*
 * Holds one nebula's progress: a finished flag, a purchase count and its elements, initially none.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

// One nebula of "NebulaMergeGame".
struct NebulaGameData {
  bool Finished = false;
  int32_t ElementsBought = 0;
  std::vector<int32_t> PlanetElements;
};
ENGINE_RECORD(NebulaGameData, Finished, ElementsBought, PlanetElements)
