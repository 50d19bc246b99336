#pragma once

#include <cstdint>

// The coin currency of a planet; also the index of balances, piggy banks and income.
enum class TypeCoins : int32_t {
  Default = 0,
  Bug = 1,
  Ocean = 2,
  Dragons = 3,
  Avian = 4,
};
