/*
 * An abstract sink of two setters, so a loader needs no knowledge of the board behind it.
 */
#pragma once

#include <vector>

#include "goals/leaderboards/LeaderboardItem.h"

// What the page load fills.
class ILoadingPlayersScoreData {
 public:
  virtual ~ILoadingPlayersScoreData() = default;
  virtual void SetPlayersLoadingStatus(bool status) = 0;
  virtual void SetPlayers(std::vector<LeaderboardItemPtr> players) = 0;
};
