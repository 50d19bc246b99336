#pragma once

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// Kept in the experiments save although no experiment name leads to it.
struct x2ClickerModel : IExperimentDataModel {
  void Initialize() override {}
};
ENGINE_RECORD_EMPTY(x2ClickerModel)
