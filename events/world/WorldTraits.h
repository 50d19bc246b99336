#pragma once

#include "events/world/TypeGameEvent.h"

// What tells one event world from another in the shared world module: its type, where its record sits in the
// event save, and the four keys whose names differ between the worlds' records.
struct WorldTraits {
  TypeGameEvent Type = TypeGameEvent::WorldOfRaptors;
  // The world's field in the event save record ("WorldOfRaptors", "BugsWorld", "OceanEvent", "AvianEvent").
  const char* SaveRootKey = "";
  // The record's count of first-level creatures laid since the board was last reset.
  const char* FirstCreaturesKey = "";
  // The list of creatures on the board.
  const char* CreaturesKey = "";
  // The list of creature levels discovered.
  const char* CollectionKey = "";
  // The statistics' count of first-level creatures over all seasons.
  const char* AllSeasonsFirstCreaturesKey = "";
};
