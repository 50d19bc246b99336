/*
 * Presents the all-events score through the interface of a world's wrapper, as a single season
 * entry that SetGlobalScore overwrites. The other overrides give fixed answers or do nothing.
 */
#pragma once

#include <vector>

#include "events/framework/BaseGameEventDataWrapper.h"

// Holds the all-events score in one pseudo season, in memory only.
class GeneralGameEventSystemDataWrapper : public BaseGameEventDataWrapper {
 public:
  void SetGlobalScore(double globalScore) { oneGlobalSeasonData[0].Score = globalScore; }

  std::vector<SeasonData>* GetSeasonDatas() override { return &oneGlobalSeasonData; }
  TypeGameEvent GetTypeGameEvent() const override { return TypeGameEvent::WorldOfRaptors; }
  void PreSavingProcess() override {}
  void Disposing() override {}
  bool HasAnyData() override { return false; }
  double GetTimeOfWorkingAmberBox() const override { return 0; }
  double GetAmberInAmberBox() const override { return 0; }
  bool IsX2Used() const override { return false; }
  void UseX2() override {}
  int GetTimesOfCompletion() const override { return 0; }
  bool IsComplited() const override { return true; }
  bool CanContinue() const override { return true; }
  void StartNewSeason(const SeasonInfo&) override {}
  void AddAmber(double) override {}

 private:
  // Must keep at least one entry: SetGlobalScore writes to index 0 without a check, and
  // GetSeasonDatas hands out this very vector.
  std::vector<SeasonData> oneGlobalSeasonData{SeasonData{}};
};
