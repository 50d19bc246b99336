/*
 * Keeps a purchase counter and three button and store flags across runs. Initialize does nothing,
 * so loaded values stand as they are.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The state of "DNAButton".
struct DnaButtonModel : IExperimentDataModel {
  int32_t NumberOfBoughtDna = 0;
  bool IsButtonOpened = false;
  bool HasOpenedStoreOnce = false;
  bool HasOpenedStoreTwice = false;
  void Initialize() override {}
};
ENGINE_RECORD(DnaButtonModel, NumberOfBoughtDna, IsButtonOpened, HasOpenedStoreOnce, HasOpenedStoreTwice)
