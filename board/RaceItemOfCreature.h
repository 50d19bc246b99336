#pragma once

#include <string>

#include "board/RaceItem.h"
#include "engine/json/Record.h"

// One race's look of a creature, with the size text the encyclopedia shows.
struct RaceItemOfCreature : RaceItem {
  std::string Meters;
};
ENGINE_RECORD(RaceItemOfCreature, Race, Sprite, Meters)
