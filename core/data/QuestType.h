/*
 * Gives the quest kinds fixed whole-number values from 0 to 6.
 */
#pragma once

#include <cstdint>

enum class QuestType : int32_t {
  TapCreature = 0,
  MergeCreatures = 1,
  BuyCreatures = 2,
  GetCreatures = 3,
  GainMoney = 4,
  BuyUpgrades = 5,
  FinishMissions = 6,
};
