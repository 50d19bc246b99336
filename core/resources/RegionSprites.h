#pragma once

#include <string>

#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

// A region background picture for one race.
struct RegionSprites {
  TypeRace Race = TypeRace::Simple;
  std::string Sprite;
};
ENGINE_RECORD(RegionSprites, Race, Sprite)
