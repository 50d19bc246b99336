#pragma once

#include <string_view>

struct SaveData;

// Whether a player may join an experiment when the app version changes: the experiment's own condition, else
// the new-player one.
class ConditionsCheckersManager {
 public:
  static bool CheckConditions(std::string_view experimentName, const SaveData& saveData);
};
