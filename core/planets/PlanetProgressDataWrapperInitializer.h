#pragma once

#include "core/data/PlanetProgressData.h"

// Patches a planet's progress record every time its wrapper is made.
class PlanetProgressDataWrapperInitializer {
 public:
  static void Init(PlanetProgressData& record);
};
