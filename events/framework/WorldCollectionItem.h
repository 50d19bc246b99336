#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// A creature level discovered in a world; closed again when the board is reset.
struct WorldCollectionItem {
  int32_t Id = 0;
  bool IsOpened = true;
};
ENGINE_RECORD(WorldCollectionItem, Id, IsOpened)
