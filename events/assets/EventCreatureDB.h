#pragma once

#include <vector>

#include "engine/json/Record.h"
#include "events/assets/EventCreatureDBItem.h"

// A world's creature skins, one per level from 0.
struct EventCreatureDB {
  std::vector<EventCreatureDBItem> Creatures;

  int GetNumberOfCreatures() const { return static_cast<int>(Creatures.size()); }
  // Callers pass levels from 0 to the count - 1.
  const EventCreatureDBItem& operator[](int index) const { return Creatures.at(static_cast<std::size_t>(index)); }
};
ENGINE_RECORD(EventCreatureDB, Creatures)
