#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "goals/leaderboards/CachedProfileObject.h"

// Board entries with their profiles by board key, one per player, the first kept. Lives for the process.
class CacheOfProfiles {
 public:
  CachedProfileObject GetProfile(const std::string& leaderboardId, const std::string& playerId) const;
  bool IsProfileCached(const std::string& leaderboardId, const std::string& playerId) const;
  // None when the board has no list.
  std::optional<std::vector<CachedProfileObject>> GetProfilesFromLeaderboards(const std::string& leaderboardId) const;
  void AddProfileToCache(const std::string& leaderboardId, CachedProfileObject entry);

  std::map<std::string, std::vector<CachedProfileObject>> cacheOfProfiles;
};
