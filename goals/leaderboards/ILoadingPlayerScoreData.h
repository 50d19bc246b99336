#pragma once

#include <string>

#include "goals/leaderboards/LeaderboardItem.h"

// What the own-row loads fill; an empty PlayerId is never loaded.
class ILoadingPlayerScoreData {
 public:
  virtual ~ILoadingPlayerScoreData() = default;
  virtual const std::string& GetPlayerId() const = 0;
  virtual void SetPlayerId(std::string playerId) = 0;
  virtual void SetPlayerLoadingStatus(bool status) = 0;
  virtual void SetPlayer(LeaderboardItemPtr player) = 0;
};
