#pragma once

#include <memory>
#include <vector>

#include "core/data/OpenedCatInfo.h"
#include "core/data/OpenedCreatureInfo.h"
#include "engine/json/Record.h"

// An opened region of a planet with the creatures known in it.
struct RegionInfo {
  bool IsShowedForPlayer = false;
  std::vector<std::shared_ptr<OpenedCreatureInfo>> OpenedCreatures;
  std::vector<std::shared_ptr<OpenedCatInfo>> OpenedCats;  // legacy
};
ENGINE_RECORD(RegionInfo, IsShowedForPlayer, OpenedCreatures, OpenedCats)
