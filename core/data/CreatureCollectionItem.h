/*
 * Ties a creature id to its race and a reward flag; a default-built item is creature 0 of the
 * Simple race without a reward.
 */
#pragma once

#include <cstdint>

#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

// One creature of the encyclopedia collection.
struct CreatureCollectionItem {
  int32_t IdCreature = 0;
  TypeRace Race = TypeRace::Simple;
  bool HasReward = false;

  CreatureCollectionItem() = default;
  CreatureCollectionItem(int32_t idCreature, TypeRace race, bool hasReward)
      : IdCreature(idCreature), Race(race), HasReward(hasReward) {}
};
ENGINE_RECORD(CreatureCollectionItem, IdCreature, Race, HasReward)
