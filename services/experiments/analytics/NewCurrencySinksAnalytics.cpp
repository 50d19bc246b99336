/*
 * Copies the opened and used counters of the NewCurrencySinks model into the caller's dictionary,
 * reading the model afresh on each call.
 */
#include "services/experiments/analytics/NewCurrencySinksAnalytics.h"

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"

namespace ExperimentsSystemScripts::Analitics {

void NewCurrencySinksAnalytics::AddParameters(UserProperties& dic) {
  const auto* model = ExperimentsState::GetExperimentData<NewCurrencySinksModel>(Experiment::NewCurrencySinks);
  // Without a model no key is added at all, so absent data stays distinct from counters at zero.
  if (!model) return;
  // Assigning through the key overwrites an existing entry, so a repeated call leaves no
  // duplicates.
  dic["gm_experiment_bubbleboost_opened"] = model->CountOpenedCapsuleBoostPopup;
  dic["gm_experiment_bubbleboost_used"] = model->CountOfUseCapsuleBoost;
  dic["gm_experiment_rocketboost_opened"] = model->CountOpenedMissionBoostPopup;
  dic["gm_experiment_rocketboost_used"] = model->CountOfUseMissionBoost;
  dic["gm_experiment_exchange_opened"] = model->CountOpenedSpaceStoreShipPopup;
  dic["gm_experiment_exchange_used"] = model->CountOfUseSpaceStoreShipBoost;
  dic["gm_experiment_fortune_opened"] = model->CountOpenedRoulettePopup;
  dic["gm_experiment_fortune_spined"] = model->CountOfUseRoulette;
}

}  // namespace ExperimentsSystemScripts::Analitics
