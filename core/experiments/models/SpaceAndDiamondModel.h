#pragma once

#include <cstdint>
#include <vector>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "core/experiments/models/CreatureFromBubbleData.h"
#include "core/experiments/models/SkipBubbleTimerData.h"
#include "engine/json/Record.h"

// "SpaceAndDiamond": the locked space map, the free diamond and chest of the store, and the bubble flags per planet
// 0 to 4 (empty lists count as absent). It waits for a remote settings version.
struct SpaceAndDiamondModel : IExperimentDataModel {
  static constexpr int PlanetCount = 5;

  bool IsSpaceBlock = true;
  bool IsFirstChest = true;
  bool ChestReady = false;
  bool CanShowInStore = false;
  std::vector<CreatureFromBubbleData> CanGetCreatureFromBubble;
  std::vector<SkipBubbleTimerData> CanSkipBubbleTimer;
  int32_t SettingsVersion = -1;

  bool SpaceBlock() const { return IsSpaceBlock; }
  void SpaceBlock(bool value) { IsSpaceBlock = value; }

  void Initialize() override;
  // Whether the store's free diamond or chest deserves a glow.
  bool CheckNotification() const;
  // On every merge until the store shows the offer: the first planet far enough on.
  void CheckConditionOfShownInStore(int32_t value);

 private:
  ModelSubscription remoteSettingsUpdates;
  ModelSubscription merges;
};
ENGINE_RECORD(SpaceAndDiamondModel, IsSpaceBlock, IsFirstChest, ChestReady, CanShowInStore, CanGetCreatureFromBubble,
              CanSkipBubbleTimer, SettingsVersion)
