#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/AssetBundleLoadingObject.h"
#include "core/resources/BaseResourcesManager.h"

// The planets' own art bundles (the planet's PlanetAssetsLink), each holding "Planet Assets Data".
class PlanetResourcesManager : public BaseResourcesManager {
 public:
  using BaseResourcesManager::BaseResourcesManager;

  static constexpr const char* Type = "regions";
  // The planet's bundle name; empty for a planet the database lacks.
  static std::string BundleName(int32_t idPlanet);

  // Null when the bundle is already registered (a use was added instead) or the planet has no bundle.
  std::shared_ptr<AssetBundleLoadingObject> LoadData(int32_t idPlanet);
  void FinishLoadingData(const std::shared_ptr<engine::AssetBundle>& bundle);
  void UnloadData(TypeAssetBundleLoading typeUnloading, int32_t idPlanet);
};
