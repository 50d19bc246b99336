#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The state of "RedesignedUpgrades"; MaxCollectTime comes from the remote settings once a run until a version
// is known.
struct RedesignedUpgradesModel : IExperimentDataModel {
  int32_t SettingsVersion = -1;
  int32_t MoneyGenerationShownLevel = 0;
  int32_t MoneyGenerationLevel = 0;
  int32_t MoneyBoxShownLevel = 0;
  int32_t MoneyBoxLevel = 0;
  int32_t ClicksTutorialShowed = 0;
  double CurrentMoneyAmount = 0;
  double LastCollectTime = 0;
  float MaxCollectTime = 14400;

  void Initialize() override;
};
ENGINE_RECORD(RedesignedUpgradesModel, SettingsVersion, MoneyGenerationShownLevel, MoneyGenerationLevel,
              MoneyBoxShownLevel, MoneyBoxLevel, ClicksTutorialShowed, CurrentMoneyAmount, LastCollectTime,
              MaxCollectTime)
