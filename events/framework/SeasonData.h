#pragma once

#include <cstdint>
#include <limits>

#include "engine/json/Record.h"

// The player's result in one season of a world.
struct SeasonData {
  // Not yet rewarded: the running season, or a finished one waiting for its reward.
  static constexpr int32_t Unrewarded = -1;
  // The schedule no longer lists the season: closed without a reward.
  static constexpr int32_t Closed = std::numeric_limits<int32_t>::max();

  int32_t FinishedMissionCount = 0;
  // The season's line in the world's schedule.
  int32_t IdSeason = 0;
  // The place on the season's board minus one once rewarded, else Unrewarded or Closed.
  int32_t Rank = Unrewarded;
  double Score = 0;
};
ENGINE_RECORD(SeasonData, FinishedMissionCount, IdSeason, Rank, Score)
