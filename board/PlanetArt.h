#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/planets/PlanetsDB.h"
#include "engine/render/Sprite.h"

// The pictures of the planets database's lookups, drawn from the planet's open art bundle or from the
// database's own files; empty where neither has one.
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
  static constexpr engine::Vector2 CoinPixels{128, 128};

  static std::optional<engine::Sprite> Picture(const PlanetPicture& picture, engine::Vector2 pixels,
                                               float pixelsPerUnit);
  static std::optional<engine::Sprite> RegionBackground(int32_t idPlanet, int idRegion);
  // The picture that stands for a region away from the board, the same on every planet.
  static std::optional<engine::Sprite> RegionPreview(int32_t idPlanet, int idRegion);
  // A coin picture by its name in the coin set ("coin", "coinstack", ...).
  static std::optional<engine::Sprite> CoinPicture(int32_t idPlanet, std::string_view name, float pixelsPerUnit);
  // Region 0 has the capsule; regions 1 to 3 the planet's region bubbles.
  static std::optional<engine::Sprite> BubbleSprite(int32_t idPlanet, int idRegion);
  static std::optional<engine::Sprite> BubbleRechargeSprite(int32_t idPlanet);
  // One of our own board pictures ("board/capsule").
  static engine::Sprite BoardPicture(std::string_view name, engine::Vector2 pixels, float pixelsPerUnit);
};
