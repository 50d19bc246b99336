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

void RaceTree::SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races) {
  races.push_back(actualRace);
  TypeRace race = actualRace;
  for (TypeRace parent = GetParentRace(race); parent != race; parent = GetParentRace(race)) {
    races.push_back(parent);
    race = parent;
  }
}
