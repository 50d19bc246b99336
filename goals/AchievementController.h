#pragma once

#include <memory>
#include <string>

#include "core/data/TypeAchievement.h"

// The achievements service; its watchers come with the achievements.
class AchievementController {
 public:
  static void Init(bool isAuthenticated);
  static void Destroy();
  static AchievementController* Instance() { return instance.get(); }
  static bool IsInited() { return instance != nullptr; }
  bool IsAuthenticated() const { return authenticated; }

  // Unlocks one level: saved once per key in the player's achievement data, then the unlock is announced with the
  // new number of unlocked levels. Nothing is reported to the games services yet.
  static void Achieve(TypeAchievement type, const std::string& key);

 private:
  static std::unique_ptr<AchievementController> instance;
  bool authenticated = false;
};
