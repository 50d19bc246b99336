#include "tutorial/TravelBetweenRegionScenario.h"

#include "screens/GuiController.h"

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
