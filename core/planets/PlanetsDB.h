#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeRace.h"
#include "core/planets/PlanetData.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/PlanetSprites.h"
#include "engine/json/Record.h"

// A picture of the planets' art: an asset of a planet's open bundle, or one of the database's own pictures.
struct PlanetPicture {
  std::string Name;       // empty: no picture
  int32_t IdPlanet = -1;  // the planet whose bundle holds it; -1 for the database's own

  explicit operator bool() const { return !Name.empty(); }
  bool operator==(const PlanetPicture&) const = default;
};

// The table of every planet the game knows, read from its data asset on first use, with the art every planet
// falls back to: a lookup a planet's own art set cannot answer goes to the default set.
class PlanetsDB {
 public:
  static constexpr std::string_view asset_type = "PlanetsDB";

  static PlanetsDB& Current();

  // Callers pass only existing ids; anything else is a programming error.
  const PlanetData& GetPlanetByID(int32_t id) const;
  // Null for an id the database lacks (for ids read from a save).
  const PlanetData* GetPlanet(int32_t id) const;
  int32_t GetNumberOfPlanets() const { return static_cast<int32_t>(Planets.size()); }
  bool IsEventRewardPlanet(int32_t id) const;
  // The translation key of a region's name in a race: "RegionName2", "RegionName2_Hybrids".
  static std::string GetRegionNameKey(int idRegion, TypeRace race);

  // The art lookups take the race of the planet the player is on, whatever planet is asked about.
  static PlanetPicture GetSpriteOfRegionPreview(int32_t idPlanet, int idRegion);
  static PlanetPicture GetRegionBackground(int32_t idPlanet, int idRegion);
  static std::vector<PlanetPicture> GetBubbleSprite(int32_t idPlanet);
  static PlanetPicture GetBubbleRechargeSprite(int32_t idPlanet);
  // No fall-back per name: a planet's coin set that lacks the picture answers empty.
  static PlanetPicture GetCoinSprite(int32_t idPlanet, std::string_view coinAssetName);

  std::vector<PlanetData> Planets;  // index = planet id
  // Pictures of the database itself, files of the game's own art.
  PlanetAssetsData defaultPlanetAssets;
  std::vector<PlanetSprites> generalPlanetPreviews;  // index = region id
};
ENGINE_RECORD(PlanetsDB, Planets, defaultPlanetAssets, generalPlanetPreviews)
