/*
 * Keeps the bubble state of a single region: its capsules, its charging times and its counts.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CapsuleItem.h"
#include "engine/json/Record.h"

// The region bubbles of one region.
struct PlanetCapsuleRegionData {
  std::vector<CapsuleItem> Capsules;
  double LastActivationTime = 0;
  // Stored per region and saved, so a loaded region may charge at another rate than this default.
  double ChargeTime = 14400;
  int32_t BubblesCount = 0;
  int32_t MaxBubbleCount = 0;
  bool IsFirstBubble = true;
};
ENGINE_RECORD(PlanetCapsuleRegionData, Capsules, LastActivationTime, ChargeTime, BubblesCount, MaxBubbleCount,
              IsFirstBubble)
