/*
 * Lists the reward kinds with explicit numbers, so reordering the names changes no value.
 */
#pragma once

#include <cstdint>

enum class MissionRewardType : int32_t {
  Coins = 0,
  Diamonds = 1,
  Creature = 2,
};
