#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One board as the leaderboards popup shows it; for now the season, the player and the player's own score.
struct LeaderboardData {
  int32_t SeasonNumber = 0;
  std::string PlayerId;
  std::string LeaderboardKey;
  // The player's own row once loaded.
  std::optional<int64_t> CurrentPlayerScore;

  std::optional<int64_t>* GetCurrentPlayerScores() { return CurrentPlayerScore ? &CurrentPlayerScore : nullptr; }
};
