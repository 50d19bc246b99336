#pragma once

#include <cstdint>

#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

// Legacy value record (lists hold it by value).
struct RaceCatInfo {
  int32_t IdCat = 0;
  TypeRace Race = TypeRace::Simple;
};
ENGINE_RECORD(RaceCatInfo, IdCat, Race)
