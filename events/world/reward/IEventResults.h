#pragma once

#include <cstdint>

// What one season reward gave, for the end-season popup.
class IEventResults {
 public:
  virtual ~IEventResults() = default;
  virtual double GetDiamondsReward() const = 0;
  virtual void SetDiamondsReward(double value) = 0;
  virtual double GetCoinsReward() const = 0;
  virtual void SetCoinsReward(double value) = 0;
  // The place on the season's board, from 1.
  virtual int32_t GetPlayerRank() const = 0;
  virtual void SetPlayerRank(int32_t value) = 0;
  virtual double GetScore() const = 0;
  virtual void SetScore(double value) = 0;
  // The reward planet was created by this reward.
  virtual bool GetPlanetReward() const = 0;
  virtual void SetPlanetReward(bool value) = 0;
};
