/*
 * Holds which race descends from which, follows that descent up to its root, and gives races their
 * text names. A root is a race that is its own parent, which is how the walk knows where to stop.
 */
#include "core/planets/RaceTree.h"

TypeRace RaceTree::GetParentRace(TypeRace child) {
  switch (child) {
    case TypeRace::Chaos:
    case TypeRace::Templars:
      return TypeRace::Hybrids;
    case TypeRace::Bugs:
    case TypeRace::Merfolk:
    case TypeRace::Dragons:
    case TypeRace::Avians:
      return child;
    default:  // Simple, Hybrids, Robots, Biomass and unknown values
      return TypeRace::Simple;
  }
}

// Appends without clearing races first: Chaos adds Chaos, Hybrids and Simple, while Bugs adds only
// itself. A new race has to lead to one that is its own parent, or the loop would not end.
void RaceTree::SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races) {
  races.push_back(actualRace);
  TypeRace race = actualRace;
  for (TypeRace parent = GetParentRace(race); parent != race; parent = GetParentRace(race)) {
    races.push_back(parent);
    race = parent;
  }
}

std::string_view RaceTree::RaceName(TypeRace race) {
  // These names become part of the keys built by PlanetsDB::GetRegionNameKey, so changing one
  // changes its keys.
  switch (race) {
    case TypeRace::Simple:
      return "Simple";
    case TypeRace::Hybrids:
      return "Hybrids";
    case TypeRace::Robots:
      return "Robots";
    case TypeRace::Chaos:
      return "Chaos";
    case TypeRace::Biomass:
      return "Biomass";
    case TypeRace::Templars:
      return "Templars";
    case TypeRace::Bugs:
      return "Bugs";
    case TypeRace::Merfolk:
      return "Merfolk";
    case TypeRace::Dragons:
      return "Dragons";
    case TypeRace::Avians:
      return "Avians";
  }
  return "Simple";
}
