/*
 * Keeps the plain state of one experiment and holds no logic of its own. The values go in and out
 * with the experiments save through the ENGINE_RECORD list, and whoever uses a boost updates the
 * fields directly. Initialize is empty because nothing here is read from the remote settings or
 * needs a handler.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The diamond sinks of "NewCurrencySinks": roulette, space store ship, capsule-progress and mission boosts, with
// their use times and the counters the analytics report.
struct NewCurrencySinksModel : IExperimentDataModel {
  int32_t SpinsNumber = 0;
  double LastSpinTimestamp = 0;
  double LastSpinDoubleCoinsTime = 0;
  int32_t CountOpenedRoulettePopup = 0;
  int32_t CountOfUseRoulette = 0;
  bool FirstSpin = false;
  double LastSpaceStoreShipAppeared = 0;
  bool FirstUseSpaceStoreShip = false;
  int32_t CountOpenedSpaceStoreShipPopup = 0;
  int32_t CountOfUseSpaceStoreShipBoost = 0;
  double LastUseCapsuleProgressBoostTimestamp = 0;
  double LastSkipCapsuleProgressBoostTimestamp = 0;
  int32_t CountOpenedCapsuleBoostPopup = 0;
  int32_t CountOfUseCapsuleBoost = 0;
  bool IsMissionBoost = false;
  int32_t CountOpenedMissionBoostPopup = 0;
  int32_t CountOfUseMissionBoost = 0;

  void Initialize() override {}
};
// A field missing from this list is not saved and would fall back to its default in the next run,
// so a new counter has to be added here too.
ENGINE_RECORD(NewCurrencySinksModel, SpinsNumber, LastSpinTimestamp, LastSpinDoubleCoinsTime, CountOpenedRoulettePopup,
              CountOfUseRoulette, FirstSpin, LastSpaceStoreShipAppeared, FirstUseSpaceStoreShip,
              CountOpenedSpaceStoreShipPopup, CountOfUseSpaceStoreShipBoost, LastUseCapsuleProgressBoostTimestamp,
              LastSkipCapsuleProgressBoostTimestamp, CountOpenedCapsuleBoostPopup, CountOfUseCapsuleBoost,
              IsMissionBoost, CountOpenedMissionBoostPopup, CountOfUseMissionBoost)
