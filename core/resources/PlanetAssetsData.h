#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/PlanetCoinSprites.h"
#include "core/resources/PlanetSprites.h"
#include "engine/json/Record.h"

// A planet's art set: the asset "Planet Assets Data" of its bundle. While the bundle is open the set is
// registered as its planet's assets; art lookups find nothing registered otherwise.
struct PlanetAssetsData {
  static constexpr std::string_view asset_type = "PlanetAssetsData";
  static constexpr const char* AssetName = "Planet Assets Data";

  int32_t idPlanet = 0;
  std::vector<PlanetSprites> Regions;  // index = region id
  PlanetCoinSprites CoinSprites;
  std::string BubbleRechargeSprite;
  std::vector<std::string> BubbleSprites;
  std::string CreatingCapsuleUpgradeSprite;

  // Registers this set as the assets of planet idPlanet.
  static void Init(const std::shared_ptr<PlanetAssetsData>& assets);
  // Drops the coin pictures and the registration.
  static void Unload(const std::shared_ptr<PlanetAssetsData>& assets);
  // The registered set of the planet, or null.
  static std::shared_ptr<PlanetAssetsData> GetPlanetAssets(int32_t idPlanet);
  static void ResetRegistrations();
};
ENGINE_RECORD(PlanetAssetsData, idPlanet, Regions, CoinSprites, BubbleRechargeSprite, BubbleSprites,
              CreatingCapsuleUpgradeSprite)
