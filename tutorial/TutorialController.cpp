#include "tutorial/TutorialController.h"

#include "core/PlayerData.h"

bool TutorialController::IsTutorialPass() const {
  const PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  const int32_t passed = progress ? progress->GetCountPassedTutorialScenarios() : 0;
  return passed == static_cast<int32_t>(allTutorialScenarios.size());
}

bool TutorialController::IsTutorialStepPass(TypeTutorialScenario step) const {
  const PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  return progress && progress->IsTypeTutorialScenarioPassed(step);
}

bool TutorialController::CanStartNormalGame() {
  if (IsTutorialPass()) return true;
  for (TypeTutorialScenario type : allTutorialScenarios)
    if (!IsTutorialStepPass(type)) return !TryStartScenario(type);
  // Only duplicates or unknown entries made the count differ.
  return true;
}

bool TutorialController::TryStartScenario(TypeTutorialScenario) { return false; }
