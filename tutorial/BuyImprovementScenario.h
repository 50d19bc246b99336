#pragma once

#include "tutorial/ScenarioBase.h"

// A gift of coins for the first improvements, once more than four creatures are opened on the current planet.
class BuyImprovementScenario : public ScenarioBase {
  ENGINE_COMPONENT(BuyImprovementScenario, "Tutorial.BuyImprovementScenario")

 public:
  static constexpr int Threshold = 4;
  static constexpr double GiftCoins = 3000;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::BuyImprovement; }
  bool TryToActivateTutorialScenario() override;

 private:
  void Gift();
};
