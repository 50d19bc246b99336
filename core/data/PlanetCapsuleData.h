/*
 * Gives a planet its per-region bubble records, filled as soon as the object is constructed, so a
 * fresh planet already has entries 0 to 4.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/data/PlanetCapsuleRegionData.h"
#include "engine/json/Record.h"

struct PlanetCapsuleData {
  static constexpr int RegionCount = 5;

  // Index = region.
  std::vector<std::shared_ptr<PlanetCapsuleRegionData>> RegionData = MakeRegions();

  // Each pass makes a separate object, so changing region 0 leaves region 1 alone. Copying the
  // finished list copies pointers only, and both copies then share the same five records.
  static std::vector<std::shared_ptr<PlanetCapsuleRegionData>> MakeRegions() {
    std::vector<std::shared_ptr<PlanetCapsuleRegionData>> regions;
    regions.reserve(RegionCount);
    for (int i = 0; i < RegionCount; ++i) regions.push_back(std::make_shared<PlanetCapsuleRegionData>());
    return regions;
  }
};
ENGINE_RECORD(PlanetCapsuleData, RegionData)
