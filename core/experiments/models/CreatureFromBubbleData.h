#pragma once

#include <vector>

#include "engine/json/Record.h"

// Per region 1 to 3 of one planet (element region - 1): the next tap on the empty bubble may give a creature.
struct CreatureFromBubbleData {
  std::vector<bool> CanGetCreatureFromBubbleArray = std::vector<bool>(3, false);
};
ENGINE_RECORD(CreatureFromBubbleData, CanGetCreatureFromBubbleArray)
