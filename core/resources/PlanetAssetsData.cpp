/*
 * Keeps one process-wide table from planet id to art set, filled by Init, emptied by Unload and
 * read by GetPlanetAssets.
 */
#include "core/resources/PlanetAssetsData.h"

#include <map>

#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("PlanetAssetsData", &PlanetAssetsData::ResetRegistrations);

std::map<int32_t, std::shared_ptr<PlanetAssetsData>>& registered() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::map<int32_t, std::shared_ptr<PlanetAssetsData>> r;
  return r;
}
}  // namespace

void PlanetAssetsData::Init(const std::shared_ptr<PlanetAssetsData>& assets) {
  // A later set for the same id replaces the earlier one.
  if (assets) registered()[assets->idPlanet] = assets;
}

void PlanetAssetsData::Unload(const std::shared_ptr<PlanetAssetsData>& assets) {
  if (!assets) return;
  assets->CoinSprites = {};
  auto it = registered().find(assets->idPlanet);
  // If a newer set has taken the id, that registration stays.
  if (it != registered().end() && it->second == assets) registered().erase(it);
}

std::shared_ptr<PlanetAssetsData> PlanetAssetsData::GetPlanetAssets(int32_t idPlanet) {
  auto it = registered().find(idPlanet);
  return it == registered().end() ? nullptr : it->second;
}

void PlanetAssetsData::ResetRegistrations() { registered().clear(); }
