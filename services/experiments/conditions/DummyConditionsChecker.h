#pragma once

struct SaveData;

// The new-player condition, with a log line when it holds.
class DummyConditionsChecker {
 public:
  static bool CheckConditions(const SaveData& saveData);
};
