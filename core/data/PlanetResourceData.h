/*
 * Collects what lies on one planet's field. Capsules are held by value and the other lists by
 * shared pointer, so a copy of this record gets its own capsules but shares its creatures and
 * boxes.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/data/CapsuleItem.h"
#include "core/data/CreatureItem.h"
#include "core/data/CreaturePackBoxElement.h"
#include "core/data/StoreBoxItem.h"
#include "engine/json/Record.h"

// One planet's field.
struct PlanetResourceData {
  std::vector<CapsuleItem> Capsules;
  std::vector<std::shared_ptr<CreatureItem>> Cretures;  // spelt so in every save
  std::vector<std::shared_ptr<StoreBoxItem>> StoreBoxes;
  std::vector<std::shared_ptr<CreaturePackBoxElement>> CreaturePackBoxes;
  bool HasBoughtChest = false;
};
ENGINE_RECORD(PlanetResourceData, Capsules, Cretures, StoreBoxes, CreaturePackBoxes, HasBoughtChest)
