#include "board/BackGroundChangerScript.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"

void BackGroundChangerScript::Init() { changing = false; }

std::optional<engine::Sprite> BackGroundChangerScript::GetRegionBackground(int idPlanet, int idRegion) {
  const auto assets = PlanetAssetsData::GetPlanetAssets(idPlanet);
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(idPlanet);
  if (!assets || !planet || idRegion < 0 || idRegion >= static_cast<int>(assets->Regions.size())) return std::nullopt;
  const PlanetSprites& region = assets->Regions[idRegion];
  TypeRace race = planet->Race;
  if (PlayerData::DataPlanets)
    if (PlanetItemWrapper* item = PlayerData::DataPlanets->GetPlanet(idPlanet))
      race = item->PlanetProgressData->ActualRace();
  std::string name = region.GetSprite(race);
  if (name.empty() && !region.RaceItems.empty()) name = region.RaceItems.front().Sprite;
  const auto bundle = ResourcesManager::GetLoadedBundle(planet->PlanetAssetsLink);
  if (name.empty() || !bundle) return std::nullopt;
  const std::filesystem::path file = bundle->file_of(name);
  if (file.empty()) {
    engine::Log::errorf("BackGround: the bundle of planet {} has no picture \"{}\"", idPlanet,
                        engine::Log::printable(name));
    return std::nullopt;
  }
  return engine::Sprite::create(engine::Texture::from_path(file.string()));
}

void BackGroundChangerScript::StartChangeRegion(int idNewRegion, bool withAnim, float /*timeAnim*/) {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (background && planet) {
    if (auto sprite = GetRegionBackground(planet->GetIdPlanet(), idNewRegion)) background->sprite = sprite;
  }
  shownRegion = idNewRegion;
  if (pendingEnd) stop_routine(pendingEnd);
  pendingEnd = {};
  const bool toAnotherRegion = planet && planet->GetIdCurrentRegion() != idNewRegion;
  if (withAnim && toAnotherRegion) {
    changing = true;
    pendingEnd = start_routine(EndNextFrame());
    return;
  }
  EndChange();
}

engine::Routine BackGroundChangerScript::EndNextFrame() {
  co_await engine::NextFrame{};
  pendingEnd = {};
  EndChange();
}

void BackGroundChangerScript::EndChange() {
  changing = false;
  // Cleared before it runs, so a handler that starts the next change subscribes afresh.
  engine::Event<> changed = BackGroundChangedEvent;
  BackGroundChangedEvent.clear();
  changed.invoke();
}
