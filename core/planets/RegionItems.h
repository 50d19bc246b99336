#pragma once

struct PlanetItem;

// How many board items a region of a planet holds: creatures, store boxes and creature-pack boxes of the
// region, and its capsules (the field's own capsules for region 0, the region bubbles' capsules above it).
// The board and the interface both ask, so the rule lives here.
class RegionItems {
 public:
  // From this many items on a region counts as full.
  static constexpr int Capacity = 16;

  static int Count(const PlanetItem& planet, int idRegion);
  static bool IsFull(const PlanetItem& planet, int idRegion) { return Count(planet, idRegion) >= Capacity; }
  // The planet at that index of the planets list, -1 for the current planet; a planet that is not there
  // counts as empty.
  static int Count(int idRegion, int indexPlanet = -1);
  static bool IsFull(int idRegion, int indexPlanet = -1) { return Count(idRegion, indexPlanet) >= Capacity; }
};
