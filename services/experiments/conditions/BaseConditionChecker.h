#pragma once

#include "core/data/SaveData.h"

// Only a new player, one whose game has never saved, joins.
class BaseConditionChecker {
 public:
  static bool CheckConditions(const SaveData& saveData) { return saveData.SaveCount == 0; }
};
