#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/RaceItemOfCreature.h"
#include "engine/json/Record.h"

// One creature level of the database. A null entry in Races is an empty one: its race's
// art was not open when the database was read.
struct CreatureDBItem {
  std::string Name;         // translation key, see CreaturesDB::GetTranslationKeyOfNameCreature
  std::string Description;  // translation key, same rule
  int32_t IdRegion = 0;
  int32_t PriceDiamond = 0;
  float CoinPerSecond = 0;
  float ScaleFactor = 1;
  std::vector<std::shared_ptr<RaceItemOfCreature>> Races;
  int32_t ID = 0;
};
ENGINE_RECORD(CreatureDBItem, Name, Description, IdRegion, PriceDiamond, CoinPerSecond, ScaleFactor, Races, ID)
