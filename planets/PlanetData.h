#pragma once

#include <cstdint>

#include "core/data/TypeCoins.h"
#include "core/data/TypeRace.h"

// One planet of the database; its id is its index there.
struct PlanetData {
  int32_t Id = 0;
  TypeCoins Currency = TypeCoins::Default;
  TypeRace Race = TypeRace::Simple;
  bool IsEventRewardPlanet = false;
};
