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

 private:
  std::vector<SeasonData> oneGlobalSeasonData{SeasonData{}};
};
