#pragma once

#include <vector>

#include "core/data/TypeImprovement.h"
#include "core/planets/ImprovementLevelInfo.h"
#include "engine/json/Record.h"

// One improvement kind of the catalogue with its level table; level number = index.
struct ImprovementInfo {
  TypeImprovement Type = TypeImprovement::CreatingCapsuleTime;
  std::vector<ImprovementLevelInfo> InfoLevels;
};
ENGINE_RECORD(ImprovementInfo, Type, InfoLevels)

// The catalogue's own name for an entry.
using ImprovementDBItem = ImprovementInfo;
