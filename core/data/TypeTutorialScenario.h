/*
 * Tells tutorial scenarios apart by fixed 32-bit numbers, with 0 for none.
 */
#pragma once

#include <cstdint>

enum class TypeTutorialScenario : int32_t {
  None = 0,
  Merge = 1,
  BuyCat = 2,
  BuyImprovement = 3,
  UsingMagnet = 4,
  TravelBetweenRegion = 5,
  RateUs = 6,
  TapTeaching = 7,
  AsteroidMinigame = 8,
  BuyForDiamonds = 9,
};
