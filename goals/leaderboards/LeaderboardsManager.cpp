#include "goals/leaderboards/LeaderboardsManager.h"

#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"

bool LeaderboardsManager::IsPlayerAuthenticated() { return SocialServicesInitializer::IsAuthenticated(); }

void LeaderboardsManager::UpdateLeaderboard(const std::string& leaderboardId, int64_t score) {
  engine::Log::infof("LEADERBOARDS: score {} posted to \"{}\"", score, engine::Log::printable(leaderboardId));
  if (platform) platform(leaderboardId, score);
}

std::string LeaderboardsManager::GetGlobalLeaderboardId() {
  return engine::Config::instance().get_string(GlobalLeaderboardIdSetting, DefaultGlobalLeaderboardId);
}
