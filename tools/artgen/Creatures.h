#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Raster.h"

namespace art {

// The creature races in the order of the game's race numbers, with the levels each one has art for.
struct RaceArt {
  std::string name;  // lower case: bundle "creatures-<name>", files "<name>_NN.png"
  int first_level;
  int last_level;
  int max_level;  // the level that reads as "largest" for this race (24, or 12 for event races)
};
const std::vector<RaceArt>& creature_races();

constexpr int kCreatureSize = 192;  // pixels; drawn at 35 pixels per world unit by the game

Canvas draw_creature(int race, int level);

}  // namespace art
