#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The balance parameters of "RemoteSettings", read from the remote settings once a run until a version is known.
struct RemoteSettingsModel : IExperimentDataModel {
  int32_t SettingsVersion = -1;
  int32_t ExponentShift = 32;
  float DNAPriceQuadraticA = 1.8f;
  float DNAPriceQuadraticB = 10;
  float DNAPriceQuadraticC = 88.5f;
  int32_t StartingMoney = 20000;
  float IncomeMultiplier = 1;

  void Initialize() override;
};
ENGINE_RECORD(RemoteSettingsModel, SettingsVersion, ExponentShift, DNAPriceQuadraticA, DNAPriceQuadraticB,
              DNAPriceQuadraticC, StartingMoney, IncomeMultiplier)
