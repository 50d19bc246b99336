#pragma once

#include <cstdint>
#include <memory>

#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

// An unopened egg on a world's board.
struct WorldEggItem {
  int32_t Index = 0;
  // Set by whoever lays the egg.
  std::shared_ptr<MyVector3> Position;
};
ENGINE_RECORD(WorldEggItem, Index, Position)
