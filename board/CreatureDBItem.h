#pragma once

#include <cstdint>

// The economy's view of one creature record.
struct CreatureDBItem {
  float CoinPerSecond = 0;
  int32_t PriceDiamond = 0;
};
