/*
 * Walks the improvements of a save for the reverters, at most once per flag record.
 */
#include "services/experiments/reverters/LegacyUpgradeSystem.h"

#include "core/data/SaveData.h"

void LegacyUpgradeSystem::ForEachImprovement(SaveData& saveData, const std::function<void(ImprovementData&)>& change) {
  const bool usingNewSystem = saveData.ExperimentData && saveData.ExperimentData->IsUsingNewUpgradeSystem;
  // The flag is read before this reset, and a repeated call finds no record and changes no level.
  saveData.ExperimentData.reset();
  if (!usingNewSystem) return;
  for (const auto& planet : saveData.PlanetsData.PlanetsList) {
    if (!planet) continue;
    for (const auto& improvement : planet->PlanetProgressData.Improvements)
      if (improvement) change(*improvement);
  }
}
