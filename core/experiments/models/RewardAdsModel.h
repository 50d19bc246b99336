#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The per-session counters of "RewardAds", reset at every start; it waits for a remote settings version.
struct RewardAdsModel : IExperimentDataModel {
  int32_t CountWatchedCreaturesAds = 0;
  bool FirstOpenCreaturesPopupInSession = false;
  int32_t SettingsVersion = -1;

  void Initialize() override;
  // From the third session on it also drops the pause between two creature-upgrade offers.
  void ResetVariablesForNewSession();

 private:
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(RewardAdsModel, CountWatchedCreaturesAds, FirstOpenCreaturesPopupInSession, SettingsVersion)
