/*
 * Routes a joining player's save to the migrator of the named experiment.
 */
#include "services/experiments/migrators/MigratorsManager.h"

#include "core/experiments/Experiment.h"
#include "services/experiments/migrators/DummyMigrator.h"
#include "services/experiments/migrators/ImprovementsBubbleAndAutoCollectMigrator.h"
#include "services/experiments/migrators/NewSalesMigrator.h"

// The names are compared in turn and at most one migrator runs; a name that matches none falls
// through and leaves the save as it was.
void MigratorsManager::Migrate(std::string_view experimentName, SaveData& saves) {
  if (experimentName == Experiment::Dummy) {
    DummyMigrator::Migrate(saves);
  } else if (experimentName == Experiment::ImprovementsBubbleAndAutoCollect) {
    ImprovementsBubbleAndAutoCollectMigrator::Migrate(saves);
  } else if (experimentName == Experiment::NewSales) {
    NewSalesMigrator::Migrate(saves);
  }
}
