#pragma once

#include <cstdint>

struct SaveData;

// Maps every improvement level of the limitless upgrades back onto the catalogue's levels by value, when the
// save still runs the experiment's upgrade system; drops the legacy flag record.
class LimitlessUpgradesReverter {
 public:
  static void Revert(SaveData& saveData);
  // The value an improvement had at that level of the limitless upgrades (0 for the kinds they did not change).
  static double GetFakeLevelValue(int type, int level);
};
