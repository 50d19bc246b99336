#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The sale option of "NewSales": 1 or 2 once drawn at enrolment, 0 before.
struct NewSalesModel : IExperimentDataModel {
  bool IsShowed = false;
  int32_t TypeOfSale = 0;
  void Initialize() override {}
};
ENGINE_RECORD(NewSalesModel, IsShowed, TypeOfSale)
