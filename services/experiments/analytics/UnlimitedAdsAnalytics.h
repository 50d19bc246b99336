#pragma once

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "services/analytics/UserProperties.h"

namespace ExperimentsSystemScripts::Analitics {

// "UnlimitedAds" reports nothing yet; its model is at hand for when it does.
class UnlimitedAdsAnalytics {
 public:
  static void AddParameters(UserProperties& /*dic*/) {
    (void)ExperimentsState::GetExperimentData<UnlimitedAdsModel>(Experiment::UnlimitedAds);
  }
};

}  // namespace ExperimentsSystemScripts::Analitics
