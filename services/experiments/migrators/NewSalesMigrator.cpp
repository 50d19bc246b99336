/*
 * Writes the draw into the experiment's own record, not the save.
 */
#include "services/experiments/migrators/NewSalesMigrator.h"

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "engine/services/Random.h"

void NewSalesMigrator::Migrate(SaveData& /*saves*/) {
  NewSalesModel* model = ExperimentsState::GetExperimentData<NewSalesModel>(Experiment::NewSales);
  if (!model) return;
  // A draw of 0.49 gives 1, and exactly 0.5 gives 2.
  model->TypeOfSale = engine::Random::instance().value() < 0.5f ? 1 : 2;
}
