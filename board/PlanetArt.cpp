#include "board/PlanetArt.h"

#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/PlanetResourcesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"

namespace {

std::shared_ptr<engine::AssetBundle> PlanetBundle(int32_t idPlanet) {
  if (auto bundle = ResourcesManager::GetLoadedBundle(PlanetResourcesManager::BundleName(idPlanet))) return bundle;
  // A downloaded planet's art came in the bundle that stands for its race's creatures.
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  if (!data || !data->UseRemoteAssets) return nullptr;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : data->Race;
  return ResourcesManager::GetLoadedBundle(CreaturesResourcesManager::BundleName(race));
}

}  // namespace

std::optional<engine::Sprite> PlanetArt::Picture(int32_t idPlanet, std::string_view assetName, engine::Vector2 pixels,
                                                 float pixelsPerUnit) {
  if (assetName.empty()) return std::nullopt;
  const auto bundle = PlanetBundle(idPlanet);
  if (!bundle) return std::nullopt;
  const auto file = bundle->file_of(assetName);
  if (!file) return std::nullopt;
  return engine::Sprite::create(engine::Texture::from_path(file->string()), {0, 0, pixels.x, pixels.y}, {0.5f, 0.5f},
                                pixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::RegionBackground(int32_t idPlanet, int idRegion) {
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  if (!assets || idRegion < 0 || static_cast<std::size_t>(idRegion) >= assets->Regions.size()) return std::nullopt;
  const PlanetSprites& region = assets->Regions[static_cast<std::size_t>(idRegion)];
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  std::string name = planet ? region.GetSprite(planet->PlanetProgressData->ActualRace()) : std::string();
  if (name.empty() && !region.RaceItems.empty()) name = region.RaceItems.front().Sprite;
  return Picture(idPlanet, name, BackgroundPixels, BackgroundPixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::RegionPreview(int32_t /*idPlanet*/, int idRegion) {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  return planet ? RegionBackground(planet->GetIdPlanet(), idRegion) : std::nullopt;
}

std::optional<engine::Sprite> PlanetArt::BubbleSprite(int32_t idPlanet, int idRegion) {
  if (idRegion == 0) return BoardPicture("board/capsule", CapsulePixels, CapsulePixelsPerUnit);
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  const std::size_t index = static_cast<std::size_t>(idRegion - 1);
  if (!assets || idRegion < 1 || index >= assets->BubbleSprites.size()) return std::nullopt;
  return Picture(idPlanet, assets->BubbleSprites[index], CapsulePixels, CapsulePixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::BubbleRechargeSprite(int32_t idPlanet) {
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  return assets ? Picture(idPlanet, assets->BubbleRechargeSprite, CapsulePixels, CapsulePixelsPerUnit) : std::nullopt;
}

engine::Sprite PlanetArt::BoardPicture(std::string_view name, engine::Vector2 pixels, float pixelsPerUnit) {
  return engine::Sprite::create(engine::Texture::from_path(std::string(name) + ".png"), {0, 0, pixels.x, pixels.y},
                                {0.5f, 0.5f}, pixelsPerUnit);
}
