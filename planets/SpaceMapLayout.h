#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Record.h"

// A point of the map's scroll content, in canvas units from its centre.
struct MapPoint {
  float x = 0;
  float y = 0;

  engine::Vector2 ToVector() const { return {x, y}; }
};
ENGINE_RECORD(MapPoint, x, y)

// The space map's template values: where every planet and control sits on the scrollable content and the timing
// of the zooms. Read from its data asset on first use.
struct SpaceMapLayout {
  static constexpr std::string_view asset_type = "SpaceMapLayout";

  MapPoint ContentSize{1080, 5800};
  // One anchor per planet of the database, index = planet id.
  std::vector<MapPoint> Anchors;
  MapPoint StationPosition;
  // The roulette ship's berth, on the map beside the station so that no planet scrolls under it.
  MapPoint RoulettePosition;
  MapPoint EventZonePosition;
  MapPoint NebulaPosition;
  float PlanetSize = 300;
  // The map's scale zoomed into a planet (S) and the zoom's base duration in seconds (T).
  float SpaceAnimationScale = 3;
  float SpaceAnimationTime = 0.6f;
  std::string SpaceAnimationEase = "OutQuad";
  // Seconds per half orbit of a titan.
  float TitanOrbitTime = 2.5f;
  // The backdrop's scale on a 9:16 screen, and whether it also grows on narrower ones.
  float BackgroundDefaultSize = 0.53f;
  bool BackgroundOnCanvas = true;

  // The shipped layout; a built-in one (a column of planets) when the asset is missing.
  static const SpaceMapLayout& Current();
};
ENGINE_RECORD(SpaceMapLayout, ContentSize, Anchors, StationPosition, RoulettePosition, EventZonePosition,
              NebulaPosition, PlanetSize, SpaceAnimationScale, SpaceAnimationTime, SpaceAnimationEase, TitanOrbitTime,
              BackgroundDefaultSize, BackgroundOnCanvas)
