#pragma once

#include <string>

#include "engine/core/Math.h"

// The light motes that float over a planet's first region: one template per planet that names one, tinted in
// the planet's own colour. The background changer makes them when the first region shows.
class RegionParticles {
 public:
  static constexpr const char* MotePicture = "effects/region-mote.png";
  static constexpr int SortingOrder = -31000;  // over the region's ground, under everything on the board

  // Registers the templates the planets' data names (once; the engine forgets templates at a teardown).
  static void RegisterTemplates();
  static engine::Color TintOf(int idPlanet);
};
