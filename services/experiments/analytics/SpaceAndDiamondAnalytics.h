#pragma once

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "services/analytics/UserProperties.h"

namespace ExperimentsSystemScripts::Analitics {

// "SpaceAndDiamond" reports nothing yet; its model is at hand for when it does.
class SpaceAndDiamondAnalytics {
 public:
  static void AddParameters(UserProperties& /*dic*/) {
    (void)ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
  }
};

}  // namespace ExperimentsSystemScripts::Analitics
