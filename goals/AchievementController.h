#pragma once

#include <memory>

// The achievements service; its watchers come with the achievements.
class AchievementController {
 public:
  static void Init(bool isAuthenticated);
  static void Destroy();
  static AchievementController* Instance() { return instance.get(); }
  bool IsAuthenticated() const { return authenticated; }

 private:
  static std::unique_ptr<AchievementController> instance;
  bool authenticated = false;
};
