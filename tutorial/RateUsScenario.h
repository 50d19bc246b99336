#pragma once

#include "engine/core/Handle.h"
#include "tutorial/ScenarioBase.h"

class BasePopup;

// Asks once for a rating, at a calm moment past seven opened creatures: the first merge made with no popup open.
// Passes when the question has closed, whatever the answer.
class RateUsScenario : public ScenarioBase {
  ENGINE_COMPONENT(RateUsScenario, "Tutorial.RateUsScenario")

 public:
  static constexpr int Threshold = 7;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::RateUs; }
  bool TryToActivateTutorialScenario() override;

  BasePopup* RateUsPopup() const { return rateUsPopup.get(); }

 protected:
  void StopOwnListening() override;

 private:
  void WaitForCalmMerge();
  void ShowPopup();
  void PopupClosed();

  engine::Handle<BasePopup> rateUsPopup;
};
