#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cloud/GamesLeaderboards.h"

namespace platform {

// The desktop's games-services leaderboards over GamesLeaderboardsRoute (in-process), for the player signed in
// to GamesServicesStandIn. Answers come through the engine's web requests; a profile's picture is filled in
// 0.5 s after the profile has come (a body that is not a PNG leaves it empty, logged).
class GamesLeaderboardsStandIn : public cloud::IGamesLeaderboards {
 public:
  static constexpr double PictureDelaySeconds = 0.5;

  static GamesLeaderboardsStandIn& instance();

  void ReportScore(int64_t value, const std::string& key, std::function<void(bool)> done) override;
  void LoadScores(const std::string& key, cloud::LeaderboardStart start, int rowCount,
                  cloud::LeaderboardCollection collection, cloud::LeaderboardTimeSpan span,
                  std::function<void(cloud::ScorePage)> done) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<cloud::UserProfilePtr>)> done) override;
  cloud::UserProfilePtr LocalUserProfile() override;

  void Reset() { local.reset(); }

 private:
  cloud::UserProfilePtr local;
};

}  // namespace platform
