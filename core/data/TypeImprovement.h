#pragma once

#include <cstdint>

// The improvement kinds; ImprovementData::id holds the value.
enum class TypeImprovement : int32_t {
  CreatingCapsuleTime = 0,
  AutoCollectCoins = 1,
  StartCatLevel = 2,
  MergeScale = 3,
  Magnet = 4,
  AutoBurstBubble = 5,
  Mutagen = 6,
  CapsuleRegion2 = 7,
  CapsuleRegion3 = 8,
  CapsuleRegion4 = 9,
};
