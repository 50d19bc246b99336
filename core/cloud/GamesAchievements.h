#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cloud/GamesServices.h"
#include "engine/core/ProcessState.h"

// What the game needs of the games services' achievements. The platform answers (app/ plugs its stand-in in);
// with nothing plugged in nothing is reported and the list is empty. Answers come on the game thread, later.
namespace cloud {

struct PlatformAchievement {
  std::string Id;
  bool IsCompleted = false;
};

class IGamesAchievements {
 public:
  virtual ~IGamesAchievements() = default;
  // 100 % marks the key done; less is kept as progress.
  virtual void ReportProgress(const std::string& key, double percent, std::function<void(bool success)> done) = 0;
  virtual void LoadAchievements(std::function<void(Status, std::vector<PlatformAchievement>)> done) = 0;
  virtual void ShowAchievementsScreen() = 0;
};

class GamesAchievements {
 public:
  static void Set(IGamesAchievements* achievements) { current = achievements; }
  // Null when no platform is plugged in.
  static IGamesAchievements* Get() { return current; }

 private:
  static inline IGamesAchievements* current = nullptr;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("GamesAchievements", [] { current = nullptr; });
};

}  // namespace cloud
