/*
 * Prepares the per-planet lists, watches merges until the store offer opens, and tells whether the
 * store has something to collect.
 */
#include "core/experiments/models/SpaceAndDiamondModel.h"

#include "core/PlayerDataState.h"
#include "core/experiments/BoardMergeEvents.h"
#include "core/experiments/SettingsVersionGuard.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"

void SpaceAndDiamondModel::Initialize() {
  // Initialize also serves as the settings callback and can run again, so the subscription check
  // prevents a second merge handler.
  if (!CanShowInStore && !merges.IsSubscribed())
    merges.Adopt(BoardMergeEvents::AddMergedHandler([this](int32_t value) { CheckConditionOfShownInStore(value); }));
  // Only an empty list is sized, which leaves saved flags as they were loaded.
  if (CanSkipBubbleTimer.empty()) CanSkipBubbleTimer.resize(PlanetCount);
  if (CanGetCreatureFromBubble.empty()) CanGetCreatureFromBubble.resize(PlanetCount);
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}

bool SpaceAndDiamondModel::CheckNotification() const {
  if (!CanShowInStore) return false;
  ITimeController& time = TimeController::Instance();
  auto freeDiamond = time.GetTimer(TypeTimer::FreeDiamondTimer);
  // A missing free-diamond timer counts as ready, whereas a missing chest timer below does not.
  if (!freeDiamond || IsFirstChest || freeDiamond->IsDone) return true;
  auto chestLock = time.GetTimer(TypeTimer::FreeChestLockTimer);
  return chestLock && ChestReady && chestLock->IsDone;
}

void SpaceAndDiamondModel::CheckConditionOfShownInStore(int32_t /*value*/) {
  if (!PlayerDataState::DataPlanets) return;
  PlanetItemWrapper* first = PlayerDataState::DataPlanets->GetPlanetByIndex(0);
  if (!first) return;
  int opened = first->PlanetProgressData->GetNumberOpenedCreatures();
  // Eight opened creatures need two of id 6 on the field as well; nine are enough alone.
  if ((opened >= 8 && first->PlanetResourceData->GetCountCreaturesById(6) >= 2) || opened >= 9) {
    merges.Remove();
    CanShowInStore = true;
  }
}
