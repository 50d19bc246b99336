#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The banner switch of "BetterGoals", read from the remote settings once a run until a version is known.
struct BetterGoalsModel : IExperimentDataModel {
  // The remote switch of the banner network's ads.
  static constexpr const char* BannerKey = "QorvexaBannerShow";

  int32_t SettingsVersion = -1;
  bool AdBannerShow = false;

  void Initialize() override;
};
ENGINE_RECORD(BetterGoalsModel, SettingsVersion, AdBannerShow)
