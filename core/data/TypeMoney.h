#pragma once

#include <cstdint>

// The kind of money of every price and reward.
enum class TypeMoney : int32_t {
  Free = 0,
  Coin = 1,
  Diamond = 2,
};
