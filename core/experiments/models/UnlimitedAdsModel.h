#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The state of "UnlimitedAds"; it waits for a remote settings version.
struct UnlimitedAdsModel : IExperimentDataModel {
  int32_t SettingsVersion = -1;
  void Initialize() override;

 private:
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(UnlimitedAdsModel, SettingsVersion)
