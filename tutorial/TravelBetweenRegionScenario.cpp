/*
 * Passes at once with 7 or more creatures opened, otherwise waits for them; either way Pass raises
 * start and finish together.
 */
#include "tutorial/TravelBetweenRegionScenario.h"

#include "kit/IMainScreen.h"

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
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
}
