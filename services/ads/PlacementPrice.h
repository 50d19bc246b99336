#pragma once

#include <string>

// The price of one ad placement.
struct PlacementPrice {
  std::string Placement;
  float Price = 0;
};
