#pragma once

#include <vector>

#include "core/data/TypeRace.h"

// The fixed evolution tree of creature races.
class RaceTree {
 public:
  // A root race answers itself: Simple and the four event races.
  static TypeRace GetParentRace(TypeRace child);
  // Appends the race, then its ancestors up to the root: the races whose creature art a planet of that race needs.
  static void SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races);
};
