#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/data/TypeRace.h"

// The fixed evolution tree of creature races.
class RaceTree {
 public:
  // A root race answers itself: Simple and the four event races.
  static TypeRace GetParentRace(TypeRace child);
  // Appends the race, then its ancestors up to the root: the races whose creature art a planet of that race needs.
  static void SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races);

  // The four event races (Bugs to Avians) grow their own short trees.
  static bool IsEventRace(TypeRace race) { return race >= TypeRace::Bugs && race <= TypeRace::Avians; }
  // The highest creature id of a race: the event races stop at 12, the others at 24.
  static int32_t GetMaxCreature(TypeRace race) { return IsEventRace(race) ? 12 : 24; }
  // The race's name as the keys and bundle names spell it ("Hybrids").
  static std::string_view RaceName(TypeRace race);
};
