#pragma once

struct SaveData;

// Every player joins, new or not.
class AlwaysConditionChecker {
 public:
  static bool CheckConditions(const SaveData& /*saveData*/) { return true; }
};
