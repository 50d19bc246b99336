#pragma once

#include <cstdint>

// The behaviour a creature follows on the board.
enum class TypeAI : int32_t {
  None = 0,
  // Every creature in play on its own region, but the last of its race.
  Normal = 1,
  // The last creature of the race: up and down the board's centre.
  MegaCat = 2,
  // The two creatures a magnet pulls together: they stand still.
  PassiveBehaviour = 3,
  // The event worlds' creatures, which give their own coins.
  Greedy = 4,
};
