#pragma once

#include <cstdint>
#include <memory>

#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

// A capsule on the board; a value record (lists hold it by value).
struct CapsuleItem {
  int32_t Index = 0;
  std::shared_ptr<MyVector3> Position;  // null until placed
};
ENGINE_RECORD(CapsuleItem, Index, Position)
