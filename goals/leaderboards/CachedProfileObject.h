#pragma once

#include <string>

#include "core/cloud/GamesLeaderboards.h"

// One cached board entry; the empty value has no profile.
struct CachedProfileObject {
  std::string PlayerId;
  cloud::UserProfilePtr Profile;
  cloud::ScoreEntry Score;
};
