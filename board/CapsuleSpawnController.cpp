/*
 * Pays out the capsules earned during an absence and looks after the bubbles of the other regions.
 * CreateMissedCapsules turns the time away into whole intervals, limits them to the free room in
 * region 0 and has CreateGameItemsLogic make them. CheckBubblesInRegions goes through the planets,
 * refreshes the indicator for the region on screen and calls RechargeBubbles where none are left.
 * Clicks on the indicator arrive through a static event, which outlives this controller, so
 * on_destroy has to unsubscribe.
 */
#include "board/CapsuleSpawnController.h"

#include <algorithm>
#include <cmath>

#include "board/BoardServices.h"
#include "board/CreateGameItemsLogic.h"
#include "board/GoldBubbleIndicator.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/planets/RegionItems.h"
#include "core/time/TimeController.h"

float CapsuleSpawnController::CapsuleInterval(PlanetItemWrapper& planet, bool withBoost) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(planet.GetIdPlanet());
  const float duration = data ? data->BubbleRechargeDuration : PlanetData{}.BubbleRechargeDuration;
  ImprovementDataItemWrapper* speed =
      planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CreatingCapsuleTime);
  const int level = speed ? speed->Level() : 0;
  // Each level takes a tenth off: a duration of 10 at level 3 gives 7, or 3.5 with the boost.
  float interval = duration * (static_cast<float>(10 - level) / 10.f);
  if (withBoost && BoardServices::IsCapsuleProgressBoostActive()) interval *= 0.5f;
  return interval;
}

void CapsuleSpawnController::SetBubbleIndicator(GoldBubbleIndicator* indicator) {
  bubbleIndicator = engine::Handle<GoldBubbleIndicator>(indicator);
}

void CapsuleSpawnController::SetCreateGameItemsLogic(CreateGameItemsLogic* logics) {
  createGameItemsLogic = logics;
  // Removing the earlier handler first keeps it to one when this is called again; with two, a
  // click would ask for two capsules.
  GoldBubbleIndicator::OnClickedActive.remove_all_of(this);
  // A copy of the handlers may run later (a free creature's video): it must find this controller gone.
  engine::Handle<CapsuleSpawnController> self(this);
  GoldBubbleIndicator::OnClickedActive.add(this, [self](int region) {
    if (self && self->createGameItemsLogic) self->createGameItemsLogic->CreateNewCapsuleAtRegion(region);
  });
}

void CapsuleSpawnController::on_destroy() { GoldBubbleIndicator::OnClickedActive.remove_all_of(this); }

void CapsuleSpawnController::RefreshIndicator(int planetIndex, int regionIndex) {
  GoldBubbleIndicator* indicator = bubbleIndicator.get();
  PlanetItemWrapper* planet =
      PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanetByIndex(planetIndex) : nullptr;
  if (!indicator || !planet) return;
  PlanetCapsulesDataWrapper& bubbles = *planet->PlanetCapsuleData;
  indicator->SetValues(bubbles.GetRechargeTimestamp(regionIndex), bubbles.GetRechargeTime(regionIndex),
                       bubbles.GetBubblesLeft(regionIndex), bubbles.GetBubblesMax(regionIndex));
}

void CapsuleSpawnController::CreateMissedCapsules(double timeOfAbsenceInSec) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  // The boost is left out of the time away, even if it is active now.
  const float interval = CapsuleInterval(*planet, false);
  // At level 10 the interval is 0, and the check avoids dividing by it.
  const double whole = interval > 0 ? std::trunc(timeOfAbsenceInSec / interval) : 0;
  const int room = RegionItems::Capacity - RegionItems::Count(planet->GetData(), 0);
  // With an interval of 10, 95 seconds away make 9 whole intervals, and room for 4 cuts that to 4.
  // Clamping happens before the cast, so a very long absence cannot overflow the int, and a
  // negative one gives 0. An overfull region counts as no room, which keeps the upper bound from
  // falling below the lower.
  const int count = static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(std::max(room, 0))));
  if (createGameItemsLogic && createGameItemsLogic->CanCreateCapsule())
    for (int i = 0; i < count; ++i) createGameItemsLogic->CreateNewCapsule();
  // The stamp moves to now even when no capsule could be made.
  planet->PlanetProgressData->SetLastIssuedBubbleFirstWorldTime(
      TimeController::Instance().GetCurrentInterpolatedTime());
}

void CapsuleSpawnController::CheckBubblesInRegions() {
  if (!PlayerData::DataPlanets) return;
  const int planets = PlayerData::DataPlanets->GetNumberOfPlanets();
  for (int planetIndex = 0; planetIndex < planets; ++planetIndex)
    for (int region = FirstBubbleRegion; region <= LastBubbleRegion; ++region)
      CheckBubblesInRegion(planetIndex, region);
}

void CapsuleSpawnController::CheckBubblesInRegion(int planetIndex, int regionIndex) {
  // DataPlanets must be set here; CheckBubblesInRegions tests it before its loop.
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(planetIndex);
  if (!planet) return;
  // The bubble improvements of regions 1 to 3 are kinds 7 to 9.
  const auto kind = static_cast<TypeImprovement>(regionIndex + 6);
  ImprovementDataItemWrapper* improvement =
      planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind);
  if (!improvement || !improvement->IsBoughtForUsing()) return;
  // Regions count from 0, so with 2 opened region 1 passes and region 2 is skipped.
  if (regionIndex >= planet->PlanetProgressData->GetNumberOpenedRegions()) return;
  if (planet == PlayerData::DataPlanets->GetCurrentPlanet() && regionIndex == planet->GetIdCurrentRegion())
    RefreshIndicator(planetIndex, regionIndex);
  PlanetCapsuleRegionData* region = planet->PlanetCapsuleData->GetRegionData(regionIndex);
  if (region && region->BubblesCount <= 0) planet->PlanetCapsuleData->RechargeBubbles(planetIndex, regionIndex);
}
