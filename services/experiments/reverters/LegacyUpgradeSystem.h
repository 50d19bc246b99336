#pragma once

#include <functional>

struct ImprovementData;
struct SaveData;

// The legacy flag record of the player save, as both improvement reverters read it.
class LegacyUpgradeSystem {
 public:
  // Drops the flag record; when it said the save runs the experiments' upgrade system, then calls `change` for
  // every improvement of every planet.
  static void ForEachImprovement(SaveData& saveData, const std::function<void(ImprovementData&)>& change);
};
