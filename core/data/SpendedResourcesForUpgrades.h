#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// What the player spent on upgrades, so a cloud restore can pay it back.
struct SpendedResourcesForUpgrades {
  uint64_t SpendDiamondsForUpgrades = 0;
  double SpendMoneyForUpgrades = 0;
  bool IsCalculated = false;
  bool IsGivenBack = false;
};
ENGINE_RECORD(SpendedResourcesForUpgrades, SpendDiamondsForUpgrades, SpendMoneyForUpgrades, IsCalculated, IsGivenBack)
