#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// Legacy creature-store counts; CreatureShopInfoData replaced it.
struct CountBoughtCats {
  int32_t ForCoins = 0;
  int32_t ForDiamonds = 0;
  bool IsShowedInStore = false;
};
ENGINE_RECORD(CountBoughtCats, ForCoins, ForDiamonds, IsShowedInStore)
