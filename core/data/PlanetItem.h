#pragma once

#include <cstdint>

#include "core/data/PlanetCapsuleData.h"
#include "core/data/PlanetProgressData.h"
#include "core/data/PlanetResourceData.h"
#include "engine/json/Record.h"

// One planet the player owns.
struct PlanetItem {
  int32_t IdPlanet = 0;        // index in the planets database
  int32_t IdActualRegion = 0;  // not saved: the region on screen
  ::PlanetProgressData PlanetProgressData;
  ::PlanetResourceData PlanetResourceData;
  ::PlanetCapsuleData PlanetCapsuleData;
};
ENGINE_RECORD(PlanetItem, IdPlanet, PlanetProgressData, PlanetResourceData, PlanetCapsuleData)
