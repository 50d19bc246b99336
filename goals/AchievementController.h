#pragma once

#include <memory>
#include <string>

#include "core/data/TypeAchievement.h"

// Unlocks achievement levels: saved in the player's achievement data first, reported to the games services as 100 %
// while signed in; a start that begins signed in re-reports the levels the platform lists as not done. Its watchers
// (one per type with levels left) decide when a level is reached.
class AchievementController {
 public:
  static void Init(bool withSync);
  static void Destroy();
  // Starts and ends with the player data's wrappers (PlayerData); again leaves one listener.
  static void Listen();
  static AchievementController* Instance() { return instance.get(); }
  static bool IsInited() { return instance != nullptr; }
  bool IsAuthenticated() const { return authenticated; }

  // A saved key does nothing. The record is saved before the type's watcher is refreshed and the unlock is
  // announced last, so a cascade unlocks each level once and every announcement carries the final count.
  static void Achieve(TypeAchievement type, const std::string& key);
  // Starts or refreshes the type's watcher while levels remain, else stops it.
  static void RefreshActualAchievements(TypeAchievement type);
  static void StartWatching();
  static void SyncAchievements();
  // -1 when the type has no watcher.
  static float GetProgress(TypeAchievement type);
  static float GetTargetValue(TypeAchievement type, int level);

 private:
  static std::unique_ptr<AchievementController> instance;
  bool authenticated = false;
};
