#pragma once

#include <cstdint>

#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

// A creature on a world's board: its level (0 to 7) and where it stands.
struct WorldCreatureItem {
  int32_t Id = 0;
  MyVector3 Position;
};
ENGINE_RECORD(WorldCreatureItem, Id, Position)
