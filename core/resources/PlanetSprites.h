#pragma once

#include <string>
#include <vector>

#include "core/resources/RegionSprites.h"

// The background pictures of one region, by race; empty text when the race has none of its own.
struct PlanetSprites {
  std::vector<RegionSprites> RaceItems;

  std::string GetSprite(TypeRace race) const {
    for (const auto& item : RaceItems)
      if (item.Race == race) return item.Sprite;
    return {};
  }
};
ENGINE_RECORD(PlanetSprites, RaceItems)
