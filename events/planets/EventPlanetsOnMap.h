#pragma once

#include "engine/ui/RectTransform.h"

class SpaceMap;

// The event worlds' part of the space map, built into the map's template: one event planet per available world in
// the event corner, each world's nebula where its reward planet will appear, and the hidden-planet check.
class EventPlanetsOnMap {
 public:
  static constexpr float PlanetSize = 260;

  // True when it built any world: the map's own nebula then gives way to the worlds' ones.
  static bool Build(SpaceMap& map, engine::RectTransform& eventPlanets, engine::RectTransform& content);
  // The planet picture of a world on the map.
  static const char* PlanetArt(int world);
};
