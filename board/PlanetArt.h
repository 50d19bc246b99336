#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

// The pictures the board takes from a planet's open art bundle: region backgrounds and capsule pictures.
// Empty while the planet's bundle is not open; board pictures of our own stand in where a planet has none.
class PlanetArt {
 public:
  // Region backgrounds are drawn to cover the board's 10-unit-high view.
  static constexpr float BackgroundPixelsPerUnit = 96;
  // Capsules and bubbles are the size of a creature.
  static constexpr float CapsulePixelsPerUnit = 200;

  // Sizes of the pictures, in pixels: a path texture knows its size only once a renderer has loaded it, and the
  // board lays out and picks before anything is drawn.
  static constexpr engine::Vector2 BackgroundPixels{540, 960};
  static constexpr engine::Vector2 CapsulePixels{192, 192};

  // The picture of a named asset of the planet's bundle.
  static std::optional<engine::Sprite> Picture(int32_t idPlanet, std::string_view assetName, engine::Vector2 pixels,
                                               float pixelsPerUnit);
  // The background of a region for the race, else the region's first picture.
  static std::optional<engine::Sprite> RegionBackground(int32_t idPlanet, int idRegion);
  // The picture that stands for a region away from the board: the region's background on the current planet,
  // in its race, whatever planet is asked about.
  static std::optional<engine::Sprite> RegionPreview(int32_t idPlanet, int idRegion);
  // Region 0 has the capsule; regions 1 to 3 the planet's region bubbles.
  static std::optional<engine::Sprite> BubbleSprite(int32_t idPlanet, int idRegion);
  static std::optional<engine::Sprite> BubbleRechargeSprite(int32_t idPlanet);
  // One of our own board pictures ("board/capsule").
  static engine::Sprite BoardPicture(std::string_view name, engine::Vector2 pixels, float pixelsPerUnit);
};
