/*
 * Turns the planet database's picture names into sprites. The region, coin and bubble lookups pass
 * through Picture, which chooses between the board's own files and a loaded bundle. Bundles are
 * only looked up here, not loaded, so a result can be empty now and present once the bundle is
 * open.
 */
#include "board/PlanetArt.h"

#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/PlanetResourcesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"

namespace {

std::shared_ptr<engine::AssetBundle> PlanetBundle(int32_t idPlanet) {
  // The planet's own bundle comes first, even for a planet with remote assets.
  if (auto bundle = ResourcesManager::GetLoadedBundle(PlanetResourcesManager::BundleName(idPlanet))) return bundle;
  // A downloaded planet's art came in the bundle that stands for its race's creatures.
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  if (!data || !data->UseRemoteAssets) return nullptr;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  // The race in the player's progress wins over the database's, which serves only when the player
  // has no entry for the planet.
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : data->Race;
  return ResourcesManager::GetLoadedBundle(CreaturesResourcesManager::BundleName(race));
}

}  // namespace

std::optional<engine::Sprite> PlanetArt::Picture(const PlanetPicture& picture, engine::Vector2 pixels,
                                                 float pixelsPerUnit) {
  if (!picture) return std::nullopt;
  // A negative planet id marks a picture that lies in the board's own files and needs no bundle.
  if (picture.IdPlanet < 0) return BoardPicture(picture.Name, pixels, pixelsPerUnit);
  const auto bundle = PlanetBundle(picture.IdPlanet);
  if (!bundle) return std::nullopt;
  const auto file = bundle->file_of(picture.Name);
  if (!file) return std::nullopt;
  return engine::Sprite::create(engine::Texture::from_path(file->string()), {0, 0, pixels.x, pixels.y}, {0.5f, 0.5f},
                                pixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::RegionBackground(int32_t idPlanet, int idRegion) {
  // At 96 pixels a unit, 540 x 960 pixels cover 5.625 x 10 units.
  return Picture(PlanetsDB::GetRegionBackground(idPlanet, idRegion), BackgroundPixels, BackgroundPixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::RegionPreview(int32_t idPlanet, int idRegion) {
  return Picture(PlanetsDB::GetSpriteOfRegionPreview(idPlanet, idRegion), BackgroundPixels, BackgroundPixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::CoinPicture(int32_t idPlanet, std::string_view name, float pixelsPerUnit) {
  return Picture(PlanetsDB::GetCoinSprite(idPlanet, name), CoinPixels, pixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::BubbleSprite(int32_t idPlanet, int idRegion) {
  if (idRegion == 0) return BoardPicture("board/capsule", CapsulePixels, CapsulePixelsPerUnit);
  const auto pictures = PlanetsDB::GetBubbleSprite(idPlanet);
  // Region 1 takes entry 0, region 2 entry 1. A negative region wraps to a huge index here, but
  // the check below refuses it before the index is used.
  const std::size_t index = static_cast<std::size_t>(idRegion - 1);
  if (idRegion < 1 || index >= pictures.size()) return std::nullopt;
  return Picture(pictures[index], CapsulePixels, CapsulePixelsPerUnit);
}

std::optional<engine::Sprite> PlanetArt::BubbleRechargeSprite(int32_t idPlanet) {
  return Picture(PlanetsDB::GetBubbleRechargeSprite(idPlanet), CapsulePixels, CapsulePixelsPerUnit);
}

engine::Sprite PlanetArt::BoardPicture(std::string_view name, engine::Vector2 pixels, float pixelsPerUnit) {
  // Names come without an extension. The pivot is the centre, as for the bundle pictures in
  // Picture.
  return engine::Sprite::create(engine::Texture::from_path(std::string(name) + ".png"), {0, 0, pixels.x, pixels.y},
                                {0.5f, 0.5f}, pixelsPerUnit);
}
