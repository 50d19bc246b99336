/*
 * Describes one pack box on the board by its index, creature, region and position.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

struct CreaturePackBoxElement {
  int32_t Index = 0;
  int32_t IdCat = 0;  // creature id
  int32_t IdRegion = 0;
  // Copies of an element share this object, so changing the position through one changes it for
  // all.
  std::shared_ptr<MyVector3> Position;  // null until placed
};
ENGINE_RECORD(CreaturePackBoxElement, Index, IdCat, IdRegion, Position)
