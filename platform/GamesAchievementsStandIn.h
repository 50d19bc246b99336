#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cloud/GamesAchievements.h"

namespace platform {

// The desktop's games-services achievements, beside its sign-in (GamesServicesStandIn): kept by the in-process
// store (GamesAchievementsRoute) and answered through the engine's web requests a frame or more later. The first
// report that completes a key shows a banner with the level's name; the screen is AchievementsListPopup.
class GamesAchievementsStandIn : public cloud::IGamesAchievements {
 public:
  static GamesAchievementsStandIn& instance();

  void ReportProgress(const std::string& key, double percent, std::function<void(bool success)> done) override;
  void LoadAchievements(std::function<void(cloud::Status, std::vector<cloud::PlatformAchievement>)> done) override;
  void ShowAchievementsScreen() override;
};

}  // namespace platform
