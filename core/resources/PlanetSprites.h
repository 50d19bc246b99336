#pragma once

#include <string>
#include <vector>

#include "core/planets/RaceTree.h"
#include "core/resources/RegionSprites.h"

// The pictures of one region, by race; only races with art of their own are listed.
struct PlanetSprites {
  std::vector<RegionSprites> RaceItems;

  // The race's own picture, else its parent's, else its grandparent's (whatever the list order); empty when none.
  std::string GetSprite(TypeRace race) const {
    const TypeRace parent = RaceTree::GetParentRace(race);
    for (const TypeRace wanted : {race, parent, RaceTree::GetParentRace(parent)})
      for (const auto& item : RaceItems)
        if (item.Race == wanted) return item.Sprite;
    return {};
  }
};
ENGINE_RECORD(PlanetSprites, RaceItems)
