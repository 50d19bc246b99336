#pragma once

#include <cstdint>
#include <vector>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The video-ad limits of "LessVideoAds", read from the remote settings at every start.
struct LessVideoAdsModel : IExperimentDataModel {
  std::vector<int32_t> adCounter = std::vector<int32_t>(6, 0);
  std::vector<double> adLastUse = std::vector<double>(6, 0);
  int32_t settingsVersion = -1;
  int32_t maxAllowedAdShows = 1;
  float timerRechargeTime = 0;

  void Initialize() override;
};
ENGINE_RECORD(LessVideoAdsModel, adCounter, adLastUse, settingsVersion, maxAllowedAdShows, timerRechargeTime)
