#pragma once

#include <cstdint>

#include "core/data/TypeRace.h"

// The creature database. Its records come from the creatures bundles; until they
// load, the race rules that need no record are answered here.
class CreaturesDB {
 public:
  // The highest creature id of a race: the four event races stop at 12.
  static int32_t GetMaxCreature(TypeRace race) { return IsEventRace(race) ? 12 : 24; }
  static bool IsLastCreature(int32_t idCreature, TypeRace race) { return idCreature >= GetMaxCreature(race); }

 private:
  static bool IsEventRace(TypeRace race) { return race >= TypeRace::Bugs && race <= TypeRace::Avians; }
};
