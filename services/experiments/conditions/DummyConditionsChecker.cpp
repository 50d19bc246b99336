/*
 * Lets in only a save whose SaveCount is 0; a refusal returns before the log line.
 */
#include "services/experiments/conditions/DummyConditionsChecker.h"

#include "core/data/SaveData.h"
#include "engine/core/Log.h"

bool DummyConditionsChecker::CheckConditions(const SaveData& saveData) {
  if (saveData.SaveCount != 0) return false;
  engine::Log::warning("Dummy: I checked all conditions! Everything is fine! It's a new player!");
  return true;
}
