#pragma once

#include <functional>

// Settles a world's finished season: posts the score, reads the player's place, pays it and shows it. The callback
// runs once the season is rewarded; requests while one is pending are ignored.
class IRewardSeasonManager {
 public:
  virtual ~IRewardSeasonManager() = default;
  virtual void Reward(std::function<void()> callback) = 0;
};
