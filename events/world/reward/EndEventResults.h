/*
 * Keeps the outcome of one reward in plain fields behind the IEventResults interface.
 * RewardSeasonManager fills one while it pays, and the end-season popup copies the values into
 * another that it owns.
 */
#pragma once

#include "events/world/reward/IEventResults.h"

// The results of one season reward, made fresh for each.
class EndEventResults : public IEventResults {
 public:
  double GetDiamondsReward() const override { return diamondsReward; }
  void SetDiamondsReward(double value) override { diamondsReward = value; }
  double GetCoinsReward() const override { return coinsReward; }
  void SetCoinsReward(double value) override { coinsReward = value; }
  int32_t GetPlayerRank() const override { return playerRank; }
  void SetPlayerRank(int32_t value) override { playerRank = value; }
  double GetScore() const override { return score; }
  void SetScore(double value) override { score = value; }
  bool GetPlanetReward() const override { return planetReward; }
  void SetPlanetReward(bool value) override { planetReward = value; }

 private:
  double diamondsReward = 0;
  double coinsReward = 0;
  // Places count from 1, so 0 means that no place was set.
  int32_t playerRank = 0;
  double score = 0;
  bool planetReward = false;
};
