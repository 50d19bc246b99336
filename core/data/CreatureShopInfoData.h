/*
 * Counts purchases separately for coins and diamonds, and can take its values over from the legacy
 * record.
 */
#pragma once

#include <cstdint>

#include "core/data/CountBoughtCats.h"
#include "engine/json/Record.h"

// Creature-store counts of one creature id.
struct CreatureShopInfoData {
  int32_t NumberOfPurchasesForCoins = 0;
  int32_t NumberOfPurchasesForDiamonds = 0;
  bool IsShowedInStore = false;

  CreatureShopInfoData() = default;
  // Legacy counts of 3 for coins and 1 for diamonds arrive unchanged under the new names. Being
  // explicit, the conversion cannot happen by accident.
  explicit CreatureShopInfoData(const CountBoughtCats& legacy)
      : NumberOfPurchasesForCoins(legacy.ForCoins),
        NumberOfPurchasesForDiamonds(legacy.ForDiamonds),
        IsShowedInStore(legacy.IsShowedInStore) {}
};
ENGINE_RECORD(CreatureShopInfoData, NumberOfPurchasesForCoins, NumberOfPurchasesForDiamonds, IsShowedInStore)
