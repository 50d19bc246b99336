#pragma once

#include "tutorial/ScenarioBase.h"

// Passes once more than six creatures are opened on the current planet, and frees the main window and the top bar.
class TravelBetweenRegionScenario : public ScenarioBase {
  ENGINE_COMPONENT(TravelBetweenRegionScenario, "Tutorial.TravelBetweenRegionScenario")

 public:
  static constexpr int Threshold = 6;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::TravelBetweenRegion; }
  bool TryToActivateTutorialScenario() override;

 private:
  void Pass();
};
