/*
 * Holds back the branch-choice step until region 2 is marked as seen on the planet shown and no
 * popup is open. A failed first try leaves one handler on the popup-count event; it tests again at
 * each change and removes itself before raising the step.
 */
#include "kit/NarrativeSteps.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "kit/popups/PopupSystem.h"

namespace {
// The owner of the popup-count handler while the branch choice waits.
const char waitingKey = 0;
constexpr int kBranchChoiceRegion = 2;
}  // namespace

bool NarrativeSteps::BranchChoiceCanShow() {
  const IPopupController* popups = PopupSystem::Instance();
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet && (!popups || popups->GetAmountActivePopups() == 0) &&
         planet->PlanetProgressData->IsRegionShowed(kBranchChoiceRegion);
}

void NarrativeSteps::StopWaiting() {
  waiting = false;
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(&waitingKey);
}

void NarrativeSteps::TryBranchChoice() {
  if (BranchChoiceCanShow()) {
    StopWaiting();
    ShowStep(Step::BranchChoice, StepDelay);
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  // A repeated call while waiting adds no second handler, and without a popup controller there is
  // no event to wait on.
  if (waiting || !popups) return;
  waiting = true;
  popups->OnAmountActivePopupsChangingEvent().add(&waitingKey, [] {
    if (!BranchChoiceCanShow()) return;
    StopWaiting();
    ShowStep(Step::BranchChoice, StepDelay);
  });
}
