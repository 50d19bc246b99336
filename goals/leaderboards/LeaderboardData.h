#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "goals/leaderboards/ILeaderboardData.h"
#include "goals/leaderboards/ILoadingPlayerScoreData.h"
#include "goals/leaderboards/ILoadingPlayersScoreData.h"

// The loading state and rows of one board; the loads fill it and the popups read it.
class LeaderboardData : public ILoadingPlayersScoreData, public ILoadingPlayerScoreData, public ILeaderboardData {
 public:
  explicit LeaderboardData(int32_t seasonNumber = 0) : season(seasonNumber) {}

  bool playersLoadingStatus = false;
  std::vector<LeaderboardItemPtr> players;
  bool currentPlayerLoadingStatus = false;
  LeaderboardItemPtr currentPlayer;
  // The season id + 1 for a season board, 0 for the all-events board; only for reading.
  int32_t season = 0;
  std::string PlayerId;
  // The board the loads were asked of (empty for a board never asked).
  std::string LeaderboardKey;

  int32_t Season() const override { return season; }
  bool GetLoadingStatus() const override { return playersLoadingStatus && currentPlayerLoadingStatus; }
  std::vector<LeaderboardItemPtr> GetPlayersScores() const override { return players; }
  LeaderboardItemPtr GetCurrentPlayerScores() const override { return currentPlayer; }

  void SetPlayersLoadingStatus(bool status) override { playersLoadingStatus = status; }
  void SetPlayers(std::vector<LeaderboardItemPtr> list) override { players = std::move(list); }

  const std::string& GetPlayerId() const override { return PlayerId; }
  void SetPlayerId(std::string playerId) override { PlayerId = std::move(playerId); }
  void SetPlayerLoadingStatus(bool status) override { currentPlayerLoadingStatus = status; }
  void SetPlayer(LeaderboardItemPtr player) override { currentPlayer = std::move(player); }
};
