#pragma once

#include <memory>
#include <vector>

#include "core/data/TypeAchievement.h"
#include "goals/achievements/AchievementWatcherBase.h"

namespace Achievements {

// At most one watcher per type, in the order they were made.
class AchievementWatchersFactory {
 public:
  // Refreshes the type's watcher (which re-checks the next level at once), or makes it.
  static void StartWatching(TypeAchievement type);
  static void StopWatching(TypeAchievement type);
  static IAchievementWatcher* GetWatcher(TypeAchievement type);
  static bool IsWatching(const IAchievementWatcher* watcher);
  static void ClearWatchers();
  static void Validate();

 private:
  static std::unique_ptr<AchievementWatcherBase> Make(TypeAchievement type);

  static inline std::unique_ptr<std::vector<std::unique_ptr<AchievementWatcherBase>>> achievementWatchers;
  // Stopped watchers may still be on the call stack (a watcher's unlock stops it): freed with the list.
  static inline std::vector<std::unique_ptr<AchievementWatcherBase>> stopped;
};

}  // namespace Achievements
