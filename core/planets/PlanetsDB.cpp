/*
 * Answers questions about planets from one process-wide table and picks the art shown for their
 * regions, bubbles and coins. Id lookups use the id as a position in Planets. Apart from region
 * previews, the art lookups try the planet's own set first and turn to the table's default set
 * when it cannot answer. A picture carries the id of the planet whose set it came from, or -1 for
 * the table's own.
 */
#include "core/planets/PlanetsDB.h"

#include <stdexcept>
#include <string>

#include "core/CurrentPlanet.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/planets/RaceTree.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// Null means no such region and lets callers fall back. The pointer leads into the vector, so it
// holds only while that vector is unchanged.
const PlanetSprites* RegionOf(const std::vector<PlanetSprites>& regions, int idRegion) {
  if (idRegion < 0 || static_cast<std::size_t>(idRegion) >= regions.size()) return nullptr;
  return &regions[static_cast<std::size_t>(idRegion)];
}

PlanetPicture Own(const std::string& name) { return {name, -1}; }

}  // namespace

// The lambda runs on the first call alone, so the error below is logged at most once. Every caller
// gets the same object, and a change made through the reference is seen by all of them.
PlanetsDB& PlanetsDB::Current() {
  // ProcessState: read once from the shipped data; a test that changes it puts it back.
  static PlanetsDB db = [] {
    if (auto loaded = engine::Resources::first<PlanetsDB>()) return *loaded;
    // Keeps a broken install playable on the starting planets instead of failing every lookup.
    engine::Log::error("PlanetsDB: no planets database asset; using the five starting planets");
    PlanetsDB made;
    // Ids 0 to 4 match their positions, which GetPlanet relies on. The preview list stays empty,
    // so region previews come out as empty pictures.
    for (int32_t id = 0; id < 5; ++id) {
      PlanetData planet;
      planet.Id = id;
      made.Planets.push_back(planet);
    }
    return made;
  }();
  return db;
}

const PlanetData& PlanetsDB::GetPlanetByID(int32_t id) const {
  const PlanetData* planet = GetPlanet(id);
  // For an id that may be unknown, GetPlanet answers null and IsEventRewardPlanet answers false
  // instead of throwing.
  if (!planet) throw std::logic_error("PlanetsDB: no planet with id " + std::to_string(id));
  return *planet;
}

const PlanetData* PlanetsDB::GetPlanet(int32_t id) const {
  // With five planets, id 4 is found and id 5 gives null. The planet's Id field is not compared.
  if (id < 0 || id >= static_cast<int32_t>(Planets.size())) return nullptr;
  return &Planets[static_cast<std::size_t>(id)];
}

bool PlanetsDB::IsEventRewardPlanet(int32_t id) const {
  const PlanetData* planet = GetPlanet(id);
  return planet && planet->IsEventRewardPlanet;
}

std::string PlanetsDB::GetRegionNameKey(int idRegion, TypeRace race) {
  std::string key = "RegionName" + std::to_string(idRegion);
  if (race != TypeRace::Simple) key += "_" + std::string(RaceTree::RaceName(race));
  return key;
}

// Previews are shared by all planets, so the planet id plays no part.
PlanetPicture PlanetsDB::GetSpriteOfRegionPreview(int32_t /*idPlanet*/, int idRegion) {
  const PlanetSprites* preview = RegionOf(Current().generalPlanetPreviews, idRegion);
  return preview ? Own(preview->GetSprite(CurrentRace())) : PlanetPicture{};
}

PlanetPicture PlanetsDB::GetRegionBackground(int32_t idPlanet, int idRegion) {
  const TypeRace race = CurrentRace();
  const PlanetSprites* fallback = RegionOf(Current().defaultPlanetAssets.Regions, idRegion);
  // Needed in two cases below: the planet has no art for this region, or its sprite name for the
  // race is empty.
  const PlanetPicture byDefault = fallback ? Own(fallback->GetSprite(race)) : PlanetPicture{};
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  const PlanetSprites* own = assets ? RegionOf(assets->Regions, idRegion) : nullptr;
  if (!own) return byDefault;
  PlanetPicture picture{own->GetSprite(race), idPlanet};
  return picture ? picture : byDefault;
}

std::vector<PlanetPicture> PlanetsDB::GetBubbleSprite(int32_t idPlanet) {
  std::vector<PlanetPicture> pictures;
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  // The choice is made for the whole list: a single bubble sprite of the planet's own shuts out
  // all the default ones.
  if (assets && !assets->BubbleSprites.empty()) {
    for (const auto& name : assets->BubbleSprites) pictures.push_back({name, idPlanet});
  } else {
    for (const auto& name : Current().defaultPlanetAssets.BubbleSprites) pictures.push_back(Own(name));
  }
  return pictures;
}

PlanetPicture PlanetsDB::GetBubbleRechargeSprite(int32_t idPlanet) {
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  if (assets && !assets->BubbleRechargeSprite.empty()) return {assets->BubbleRechargeSprite, idPlanet};
  return Own(Current().defaultPlanetAssets.BubbleRechargeSprite);
}

PlanetPicture PlanetsDB::GetCoinSprite(int32_t idPlanet, std::string_view coinAssetName) {
  // A set whose coins were cleared (its bundle is being released) leaves the answer to the default set.
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  // One filled coin is enough to differ from a default-made set and select the planet's own.
  if (assets && assets->CoinSprites != PlanetCoinSprites{})
    return {assets->CoinSprites.GetAssetByName(coinAssetName), idPlanet};
  return Own(Current().defaultPlanetAssets.CoinSprites.GetAssetByName(coinAssetName));
}
