#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The state of "BetterBoostFlask"; it waits for a remote settings version.
struct BetterBoostFlaskModel : IExperimentDataModel {
  int32_t ButtonDnaBought = 0;
  int32_t SettingsVersion = -1;
  void Initialize() override;

 private:
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(BetterBoostFlaskModel, ButtonDnaBought, SettingsVersion)
