/*
 * The experiment's count replaces the statistic instead of being added to it; without the
 * experiment's record the statistic stays.
 */
#include "services/experiments/reverters/BoostFlaskReverter.h"

#include "core/data/SaveData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"

void BoostFlaskReverter::Revert(SaveData& saveData) {
  if (const auto* model = ExperimentsState::GetExperimentData<BoostFlaskModel>(Experiment::BoostFlask))
    saveData.StatisticData.NumberOfQuickBuyingCreatures = model->NumberOfBoughtDna;
}
