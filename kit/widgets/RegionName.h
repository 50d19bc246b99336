#pragma once

#include <string>

#include "core/data/TypeRace.h"

// A region's name as the player reads it, in the race of the planet.
class RegionName {
 public:
  // A race without a name of its own for the region takes the plain one.
  static std::string Translate(int idRegion, TypeRace race);
};
