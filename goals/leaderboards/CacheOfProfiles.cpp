/*
 * Keeps board entries in lists by board key and finds a player by walking the list, so entries
 * stay in the order they were added. Lookups return copies, and changing a result leaves the cache
 * as it was.
 */
#include "goals/leaderboards/CacheOfProfiles.h"

#include <algorithm>
#include <utility>

CachedProfileObject CacheOfProfiles::GetProfile(const std::string& leaderboardId, const std::string& playerId) const {
  auto board = cacheOfProfiles.find(leaderboardId);
  if (board == cacheOfProfiles.end()) return {};
  for (const auto& entry : board->second)
    if (entry.PlayerId == playerId) return entry;
  return {};
}

bool CacheOfProfiles::IsProfileCached(const std::string& leaderboardId, const std::string& playerId) const {
  auto board = cacheOfProfiles.find(leaderboardId);
  return board != cacheOfProfiles.end() &&
         std::any_of(board->second.begin(), board->second.end(),
                     [&](const CachedProfileObject& entry) { return entry.PlayerId == playerId; });
}

std::optional<std::vector<CachedProfileObject>> CacheOfProfiles::GetProfilesFromLeaderboards(
    const std::string& leaderboardId) const {
  auto board = cacheOfProfiles.find(leaderboardId);
  if (board == cacheOfProfiles.end()) return std::nullopt;
  return board->second;
}

void CacheOfProfiles::AddProfileToCache(const std::string& leaderboardId, CachedProfileObject entry) {
  // Creates the list for a new board before the duplicate check. The reference stays valid because
  // that check only reads the map; a second entry for a player is dropped, not merged.
  auto& list = cacheOfProfiles[leaderboardId];
  if (IsProfileCached(leaderboardId, entry.PlayerId)) return;
  list.push_back(std::move(entry));
}
