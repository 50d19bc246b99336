#include "tutorial/TravelBetweenRegionScenario.h"

#include "ui/GuiController.h"

bool TravelBetweenRegionScenario::TryToActivateTutorialScenario() {
  if (OpenedOnCurrentPlanet() > Threshold) {
    Pass();
    return true;
  }
  WaitForOpenedCreatures(Threshold, [this] { Pass(); });
  return false;
}

void TravelBetweenRegionScenario::Pass() {
  RaiseStarted();
  RaiseFinished();
  if (GuiController* gui = GuiController::Instance()) gui->SetBlockOfMainCanvas(false, true);
}
