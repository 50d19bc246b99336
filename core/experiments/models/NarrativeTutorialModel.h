#pragma once

#include <vector>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The narrative steps shown under "NarrativeTutorial". Older saves hold fewer flags: Initialize grows them to 14.
struct NarrativeTutorialModel : IExperimentDataModel {
  static constexpr std::size_t StepCount = 14;

  std::vector<bool> IsStepShown;  // empty until Initialize

  void Initialize() override;
};
ENGINE_RECORD(NarrativeTutorialModel, IsStepShown)
