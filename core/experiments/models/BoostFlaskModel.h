/*
 * Keeps the flask's progress, purchase counters and timing across runs. Initialize touches only
 * the settings version and the three durations; the other fields change only through code that
 * uses the model.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The boost flask of "BoostFlask"; its three durations come from the remote settings until a version is known.
struct BoostFlaskModel : IExperimentDataModel {
  int32_t NumberOfBoughtDna = 0;
  int32_t NumberOfBoughtOther = 0;
  bool IsButtonOpened = false;
  bool HasUnlockedUpgrades = false;
  bool HasOpenedStoreOnce = false;
  bool HasOpenedStoreTwice = false;
  bool HasUnlockedFlask = false;
  int32_t FlaskMergeTarget = 0;
  int32_t FlaskUsed = 0;
  double LastFlaskActivation = 0;
  bool Active = false;
  // Saved with the durations: once it is not -1, they are no longer read remotely.
  int32_t SettingsVersion = -1;
  // The defaults 7200, 40 and 1 hold until a remote key replaces them.
  float FlaskChargeDuration = 7200;
  float FlaskActiveDuration = 40;
  float BoostedCapsuleTime = 1;

  void Initialize() override;

 private:
  // Its handler captures this model, so it must end with it.
  ModelSubscription remoteSettingsUpdates;
};
ENGINE_RECORD(BoostFlaskModel, NumberOfBoughtDna, NumberOfBoughtOther, IsButtonOpened, HasUnlockedUpgrades,
              HasOpenedStoreOnce, HasOpenedStoreTwice, HasUnlockedFlask, FlaskMergeTarget, FlaskUsed,
              LastFlaskActivation, Active, SettingsVersion, FlaskChargeDuration, FlaskActiveDuration,
              BoostedCapsuleTime)
