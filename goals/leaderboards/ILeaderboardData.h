#pragma once

#include <cstdint>
#include <vector>

#include "goals/leaderboards/LeaderboardItem.h"

// The read side of a board, for the popups and the season rewards.
class ILeaderboardData {
 public:
  virtual ~ILeaderboardData() = default;
  virtual int32_t Season() const = 0;
  // True once both the page and the player's own row have arrived.
  virtual bool GetLoadingStatus() const = 0;
  // A new list of the shared rows.
  virtual std::vector<LeaderboardItemPtr> GetPlayersScores() const = 0;
  // The shared own row; null before it has loaded.
  virtual LeaderboardItemPtr GetCurrentPlayerScores() const = 0;
};
