#include "goals/AchievementController.h"

#include "core/PlayerData.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("AchievementController", &AchievementController::Destroy);
}  // namespace

std::unique_ptr<AchievementController> AchievementController::instance;

void AchievementController::Init(bool isAuthenticated) {
  instance = std::make_unique<AchievementController>();
  instance->authenticated = isAuthenticated;
}

void AchievementController::Destroy() { instance.reset(); }

void AchievementController::Achieve(TypeAchievement type, const std::string& key) {
  auto& data = PlayerData::DataAchievement;
  // A key is unlocked once whatever kind asks for it again.
  if (!data || data->GetAchievementItem(key)) return;
  data->AddAchievement(type, key);
  data->SayAboutUnlockAchievement(false);
}
