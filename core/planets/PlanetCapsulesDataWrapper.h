#pragma once

#include "core/data/PlanetCapsuleData.h"

// The region bubbles of one planet. Holds the record only until the bubble rules are written.
class PlanetCapsulesDataWrapper {
 public:
  explicit PlanetCapsulesDataWrapper(PlanetCapsuleData& record) : planetCapsuleData(record) {}
  PlanetCapsuleData& GetData() { return planetCapsuleData; }

 private:
  PlanetCapsuleData& planetCapsuleData;
};
