#include "goals/AchievementController.h"

std::unique_ptr<AchievementController> AchievementController::instance;

void AchievementController::Init(bool isAuthenticated) {
  instance = std::make_unique<AchievementController>();
  instance->authenticated = isAuthenticated;
}

void AchievementController::Destroy() { instance.reset(); }
