/*
 * Picks by experiment name which condition decides whether the player joins, and passes its answer
 * back unchanged.
 */
#include "services/experiments/conditions/ConditionsCheckersManager.h"

#include "core/experiments/Experiment.h"
#include "services/experiments/conditions/AlwaysConditionChecker.h"
#include "services/experiments/conditions/BaseConditionChecker.h"
#include "services/experiments/conditions/DummyConditionsChecker.h"

bool ConditionsCheckersManager::CheckConditions(std::string_view experimentName, const SaveData& saveData) {
  if (experimentName == Experiment::Dummy) return DummyConditionsChecker::CheckConditions(saveData);
  if (experimentName == Experiment::NewCurrencySinks) return AlwaysConditionChecker::CheckConditions(saveData);
  // Any name without its own line above ends here, so a new experiment takes only players with
  // SaveCount 0.
  return BaseConditionChecker::CheckConditions(saveData);
}
