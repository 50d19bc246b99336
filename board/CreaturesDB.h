#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/CreatureDBItem.h"
#include "core/data/TypeRace.h"

// The creature database. Its records come from the creatures bundles; until they
// load, the race rules that need no record are answered here.
class CreaturesDB {
 public:
  // The highest creature id of a race: the four event races stop at 12.
  static int32_t GetMaxCreature(TypeRace race) { return IsEventRace(race) ? 12 : 24; }
  static bool IsLastCreature(int32_t idCreature, TypeRace race) { return idCreature >= GetMaxCreature(race); }

  // Least form: the loaded records will fill Items (index = creature id); until the
  // creatures bundles are read it stays empty and an unknown id reads as a blank record.
  static inline std::vector<CreatureDBItem> Items;
  static CreatureDBItem GetCreatureInfo(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(Items.size())) return {};
    return Items[static_cast<std::size_t>(id)];
  }

 private:
  static bool IsEventRace(TypeRace race) { return race >= TypeRace::Bugs && race <= TypeRace::Avians; }
};
