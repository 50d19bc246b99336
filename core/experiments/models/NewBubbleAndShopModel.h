/*
 * Keeps the shop, wiki, capsule and bubble progress across runs. Initialize reads only the
 * settings version remotely, but as long as that is unknown it also empties the two lists of seen
 * wiki entries.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CapsuleItem.h"
#include "core/data/TypeRace.h"
#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The bubbles and shop of "NewBubbleAndShop"; its capsules go back to the first planet when it is reverted. It
// waits for a remote settings version.
struct NewBubbleAndShopModel : IExperimentDataModel {
  int32_t SettingsVersion = -1;
  int32_t NumberOfBought = 0;
  bool IsButtonOpened = false;
  bool StoreOpened = false;
  bool HasUnlockedCollections = false;
  int32_t WikiEntriesShown = 0;
  // This list and the race list below last only once SettingsVersion is known; before that each
  // Initialize clears them.
  std::vector<int32_t> HasSeenWikiEntry;
  std::vector<TypeRace> HasSeenWikiEntryRace;
  std::vector<CapsuleItem> Capsules;
  // The record list repeats this spelling, so a rename must change both.
  float NowTimeTillAddCapusle = 0;
  double LastActivationTime = 0;
  // Starts at 14400 and is saved, but Initialize does not read it from the remote settings.
  double ChargeTime = 14400;
  int32_t BubblesCount = 0;
  bool IsTutorialPass = false;
  int32_t CountStartBubbleSpawning = 0;
  int32_t IndexLastPlanetForMission = 0;
  int32_t NubmerLastCreaturesForMission = 0;
  int32_t LastBubbleCount = 0;
  // The one flag here that starts true.
  bool IsFirstBubble = true;

  void Initialize() override;

 private:
  // Left out of the record, so a loaded model listens only after Initialize.
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(NewBubbleAndShopModel, SettingsVersion, NumberOfBought, IsButtonOpened, StoreOpened,
              HasUnlockedCollections, WikiEntriesShown, HasSeenWikiEntry, HasSeenWikiEntryRace, Capsules,
              NowTimeTillAddCapusle, LastActivationTime, ChargeTime, BubblesCount, IsTutorialPass,
              CountStartBubbleSpawning, IndexLastPlanetForMission, NubmerLastCreaturesForMission, LastBubbleCount,
              IsFirstBubble)
