#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

// One row of a leaderboard. Rows are shared: the avatar is put in when the picture arrives, the score when the
// own row is refreshed, and every holder sees it.
struct LeaderboardItem {
  std::string ProfileID;
  int32_t Rank = -1;
  engine::Sprite Avatar;
  std::string Name;
  int64_t Score = 0;
  bool IsOnline = false;
  bool IsCurrentPlayer = false;

  LeaderboardItem(std::string profileId, int32_t rank, engine::Sprite avatar, std::string name, int64_t score,
                  bool isOnline, bool isCurrentPlayer)
      : ProfileID(std::move(profileId)),
        Rank(rank),
        Avatar(std::move(avatar)),
        Name(std::move(name)),
        Score(score),
        IsOnline(isOnline),
        IsCurrentPlayer(isCurrentPlayer) {}
};
using LeaderboardItemPtr = std::shared_ptr<LeaderboardItem>;
