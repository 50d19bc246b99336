/*
 * Opens and releases the planets' art bundles, with names taken from the planets database. Once a
 * bundle is open, FinishLoadingData registers it together with its art set, while the loading
 * object goes on to read the remaining assets. UnloadData drops the art set and gives one use
 * back.
 */
#include "core/resources/PlanetResourcesManager.h"

#include "core/resources/PlanetAssetsData.h"
#include "engine/core/Log.h"
#include "core/planets/PlanetsDB.h"

std::string PlanetResourcesManager::BundleName(int32_t idPlanet) {
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(idPlanet);
  return planet ? planet->PlanetAssetsLink : std::string();
}

std::shared_ptr<AssetBundleLoadingObject> PlanetResourcesManager::LoadData(int32_t idPlanet) {
  const std::string name = BundleName(idPlanet);
  // An unknown planet and one without a link both end here, before an empty name can enter
  // PendingUses.
  if (name.empty()) {
    engine::Log::errorf("ResourcesManager: planet {} has no bundle", idPlanet);
    return nullptr;
  }
  auto object = StartLoading(name, true,
                             [this](const std::shared_ptr<engine::AssetBundle>& bundle) { FinishLoadingData(bundle); });
  // Every asset is read before the planet counts as loaded; nothing else to do with them.
  if (object) object->OnFinishLoadingObjectsAction = [](const std::vector<std::string>&) {};
  return object;
}

void PlanetResourcesManager::FinishLoadingData(const std::shared_ptr<engine::AssetBundle>& bundle) {
  // False for a null bundle too, so the lines below can use the pointer; a bundle registered
  // earlier does not set up its art again.
  if (!Register(bundle, Type, true)) return;
  if (bundle->contains(PlanetAssetsData::AssetName)) {
    PlanetAssetsData::Init(bundle->load_asset<PlanetAssetsData>(PlanetAssetsData::AssetName));
  }
}

void PlanetResourcesManager::UnloadData(TypeAssetBundleLoading typeUnloading, int32_t idPlanet) {
  // Dropped before the use is released, as the release may unload the bundle the set was read
  // from. Unload accepts null.
  PlanetAssetsData::Unload(PlanetAssetsData::GetPlanetAssets(idPlanet));
  const std::string name = BundleName(idPlanet);
  auto it = LoadedAssets.find(name);
  if (it == LoadedAssets.end()) return;
  it->second.RemoveUsing();
  if (UnloadingAssetAction) UnloadingAssetAction(typeUnloading, name);
}
