#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/CreatureShopInfoData.h"
#include "core/data/ImprovementData.h"
#include "core/data/PlanetLevelData.h"
#include "core/data/RegionInfo.h"
#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

// Progress of one planet: improvements, creature-store counts, opened regions, race and level.
struct PlanetProgressData {
  std::vector<std::shared_ptr<ImprovementData>> Improvements;
  std::vector<std::shared_ptr<CreatureShopInfoData>> CreatureShopInfoDatas;  // indexed by creature id
  std::vector<std::shared_ptr<RegionInfo>> OpenedRegions;
  TypeRace ActualRace = TypeRace::Simple;
  bool IsChoosedWayOfEvolution = false;
  bool HasChoosenSecondWayOfEvolution = false;
  double LastIssuedBubbleFirstWorldTime = 0;
  bool FirstSeenPlanet = false;
  std::shared_ptr<::PlanetLevelData> PlanetLevelData;  // made on first request
  int32_t MergeCount = 0;                              // legacy

  // A shallow copy: the copy's lists hold the same entries, so the cloud save can blank the copy's improvements
  // without touching the live planet.
  PlanetProgressData Clone() const { return *this; }
};
ENGINE_RECORD(PlanetProgressData, Improvements, CreatureShopInfoDatas, OpenedRegions, ActualRace,
              IsChoosedWayOfEvolution, HasChoosenSecondWayOfEvolution, LastIssuedBubbleFirstWorldTime, FirstSeenPlanet,
              PlanetLevelData, MergeCount)
