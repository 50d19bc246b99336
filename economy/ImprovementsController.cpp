/*
 * Decides which improvements are open to the player and whether the upgrade shop should carry a
 * mark for new ones. A kind first becomes accessible, mostly by the count of opened creatures,
 * then has to collect merges, and keeps the mark on until it has been seen. New creatures and cat
 * merges both lead to CheckUpgrades, which unlocks kinds and stores the mark that
 * HasNewImprovements reads. The unlock state itself lives in the planet's records, so
 * ShowAfterRestore can work through the planets without a controller.
 */
#include "economy/ImprovementsController.h"

#include <algorithm>

#include "board/CatController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/Log.h"

namespace {

bool IsCapsuleRegion(TypeImprovement type) {
  return type == TypeImprovement::CapsuleRegion2 || type == TypeImprovement::CapsuleRegion3 ||
         type == TypeImprovement::CapsuleRegion4;
}

// A kind the planet does not sell never gets its row seen, so it must not keep the shop's mark on.
bool IsAllowedOn(const PlanetItemWrapper& planet, TypeImprovement type) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(planet.GetIdPlanet());
  // A planet without an entry restricts nothing.
  if (!data) return true;
  return std::find(data->AllowedUpgrades.begin(), data->AllowedUpgrades.end(), type) != data->AllowedUpgrades.end();
}

ImprovementDataItemWrapper* Record(PlanetItemWrapper& planet, TypeImprovement type) {
  if (!planet.PlanetProgressData || !planet.PlanetProgressData->PlanetImprovementsData) return nullptr;
  return planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
}

}  // namespace

// The number of opened creatures that unlocks a kind; at -1 CheckPlanet leaves the kind as it is,
// since it asks for a threshold >= 0.
int ImprovementsController::GetThreshold(TypeImprovement type) {
  switch (type) {
    case TypeImprovement::CreatingCapsuleTime:
      return 5;
    case TypeImprovement::AutoCollectCoins:
      return 6;
    case TypeImprovement::StartCatLevel:
      return 9;
    case TypeImprovement::MergeScale:
      return 8;
    case TypeImprovement::Magnet:
      return 7;
    case TypeImprovement::CapsuleRegion2:
      return 8;
    case TypeImprovement::CapsuleRegion3:
      return 14;
    case TypeImprovement::CapsuleRegion4:
      return 20;
    case TypeImprovement::AutoBurstBubble:
    case TypeImprovement::Mutagen:
      return -1;
  }
  return -1;
}

void ImprovementsController::awake() {
  current = this;
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet && planet->PlanetProgressData) {
    subscribe(planet->PlanetProgressData->OpenedNewCreatureEvent, [this](int) {
      if (PlanetItemWrapper* now = CurrentPlanet()) CheckUpgrades(*now);
    });
  }
  subscribe(CatController::CatsMergedEvent, [this](int32_t) {
    if (PlanetItemWrapper* now = CurrentPlanet()) TryAddMerge(*now);
  });
  if (planet) CheckUpgrades(*planet);
}

void ImprovementsController::on_destroy() {
  // A newer controller may already have put itself in current, which must not be cleared here.
  if (current == this) current = nullptr;
}

void ImprovementsController::CheckUpgrades(PlanetItemWrapper& planet) { willShowAttention = CheckPlanet(planet); }

bool ImprovementsController::CheckPlanet(PlanetItemWrapper& planet) {
  bool attention = false;
  for (TypeImprovement type : improvements) {
    ImprovementDataItemWrapper* record = Record(planet, type);
    if (!record) continue;
    const int threshold = GetThreshold(type);
    if (!record->IsAccessible() && threshold >= 0) TrySetDataOfImprovementAsAccessible(planet, *record, threshold);
    // Tested after the unlock, so a kind opened just now counts too; the loop runs on after a hit
    // because later kinds may still need unlocking.
    if (record->IsAccessibleAndEnoughtMerges() && !record->IsShowed() && IsAllowedOn(planet, type)) attention = true;
  }
  return attention;
}

void ImprovementsController::TrySetDataOfImprovementAsAccessible(PlanetItemWrapper& planet,
                                                                 ImprovementDataItemWrapper& dataOfImprovement,
                                                                 int idCatWhichLetsToOpenImprovement) {
  const int threshold = idCatWhichLetsToOpenImprovement;
  if (!planet.PlanetProgressData) return;
  const int opened = planet.PlanetProgressData->GetNumberOpenedCreatures();
  if (IsCapsuleRegion(dataOfImprovement.GetTypeImprovement())) {
    // Two of the region's first creature on the field: the player plays there already, before the threshold.
    const bool pairOnField =
        planet.PlanetResourceData && planet.PlanetResourceData->GetCountCreaturesById(threshold - 2) == 2;
    // Region 2 has threshold 8, so with 6 creatures opened it still unlocks when exactly two of
    // creature 8 - 2 = 6 are on the field.
    if (opened < threshold && !pairOnField) return;
    dataOfImprovement.SetIsAccessible(true);
    // Shown at once: the bubbles matter as soon as the region opens.
    for (int i = 0; i < 3; ++i) dataOfImprovement.AddMerge();
    return;
  }
  // These kinds get no merges here; they wait for TryAddMerge.
  if (opened >= threshold) dataOfImprovement.SetIsAccessible(true);
}

void ImprovementsController::TryAddMerge(PlanetItemWrapper& planet) {
  for (TypeImprovement type : improvements) {
    ImprovementDataItemWrapper* record = Record(planet, type);
    // A counter at 2 gets one more merge, at 3 none.
    if (record && record->IsAccessible() && record->GetData().mergesBeforeActivating <= 2) record->AddMerge();
  }
  // Comes after the merges so the mark takes them in; a non-capsule kind unlocked here gets its
  // first one at the next cat merge.
  CheckUpgrades(planet);
}

void ImprovementsController::Refresh() {
  ImprovementsController* controller = instance();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (controller && planet) controller->CheckUpgrades(*planet);
}

bool ImprovementsController::HasNewImprovements() {
  const ImprovementsController* controller = instance();
  return controller && controller->willShowAttention;
}

void ImprovementsController::ShowAfterRestore() {
  if (!PlayerData::DataPlanets) return;
  PlayerPlanetsDataWrapper& planets = *PlayerData::DataPlanets;
  if (!instance()) engine::Log::warning("ImprovementsController: restored improvements shown without a controller");
  for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
    PlanetItemWrapper* planet = planets.GetPlanetByIndex(index);
    if (!planet) continue;
    // Unlocks first, as the merges below go only to accessible kinds.
    CheckPlanet(*planet);
    for (TypeImprovement type : improvements) {
      ImprovementDataItemWrapper* record = Record(*planet, type);
      if (!record || !record->IsAccessible()) continue;
      // Four at once, whatever the counter says, where TryAddMerge gives one per cat merge and
      // stops past 2.
      for (int i = 0; i < 4; ++i) record->AddMerge();
    }
    CheckPlanet(*planet);
  }
  // The mark belongs to the planet on screen, not to the last one in the list.
  Refresh();
}
