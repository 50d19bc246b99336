#pragma once

#include <cstdint>

// The creature race of a planet.
enum class TypeRace : int32_t {
  Simple = 0,
  Hybrids = 1,
  Robots = 2,
  Chaos = 3,
  Biomass = 4,
  Templars = 5,
  Bugs = 6,
  Merfolk = 7,
  Dragons = 8,
  Avians = 9,
};
