#pragma once

#include "tutorial/ScenarioBase.h"

// Passes at once: the first purchase was already taught by the merge lesson.
class BuyCatScenario : public ScenarioBase {
  ENGINE_COMPONENT(BuyCatScenario, "Tutorial.BuyCatScenario")

 public:
  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::BuyCat; }
  bool TryToActivateTutorialScenario() override {
    RaiseFinished();
    return false;
  }
};
