/*
 * Decides whether the merge scale may show, and records its first unlocking while answering, so
 * the query also writes to the player's statistics.
 */
#include "ui/hud/MergeScaleController.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "ui/GuiController.h"

namespace {
// The comparison is strict: 7 opened creatures are too few, 8 are enough.
constexpr int kOpenedCreaturesToShow = 7;
}  // namespace

bool MergeScaleController::CanMergeScaleBeShowed() {
  if (!PlayerData::DataPlanets || !PlayerData::DataStatistic) return false;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetCurrentPlanet();
  if (!planet) return false;
  const GuiController* gui = GuiController::Instance();
  // With no interface controller the map counts as closed.
  const bool mapClosed = !gui || gui->IsSpaceMapClosed();
  const bool shown = planet->PlanetProgressData->GetNumberOpenedCreatures() > kOpenedCreaturesToShow && mapClosed &&
                     !PlanetsDB::Current().IsEventRewardPlanet(planet->GetIdPlanet());
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  if (shown && planet->GetIdCurrentRegion() == 0) statistics.HasUnlockedMergeScale = true;
  return shown && statistics.HasUnlockedMergeScale;
}
