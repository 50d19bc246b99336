#pragma once

#include <string>

#include "engine/json/Record.h"

// One creature level's picture (its name in the world's bundle) and its size on the board.
struct EventCreatureDBItem {
  float Scale = 1;
  std::string Skin;
};
ENGINE_RECORD(EventCreatureDBItem, Scale, Skin)
