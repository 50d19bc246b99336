#include "core/experiments/models/NarrativeTutorialModel.h"

void NarrativeTutorialModel::Initialize() {
  if (IsStepShown.empty()) IsStepShown.resize(8, false);
  // The first flags keep their values, the new steps are not shown yet.
  if (IsStepShown.size() < StepCount) IsStepShown.resize(StepCount, false);
}
