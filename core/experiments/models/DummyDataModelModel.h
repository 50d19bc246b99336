#pragma once

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The model of "Dummy", the experiment that is never enrolled.
struct DummyDataModelModel : IExperimentDataModel {
  void Initialize() override {}
};
ENGINE_RECORD_EMPTY(DummyDataModelModel)
