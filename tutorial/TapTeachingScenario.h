#pragma once

#include "engine/core/Handle.h"
#include "tutorial/ScenarioBase.h"

class Cat;

// Teaches that taps earn: when quick buy can no longer be paid, or at a calm moment once the first planet has five
// creatures opened, the hand flies onto the highest creature and taps it until some creature gets its x2 tap.
class TapTeachingScenario : public ScenarioBase {
  ENGINE_COMPONENT(TapTeachingScenario, "Tutorial.TapTeachingScenario")

 public:
  static constexpr int OpenedOnFirstPlanetNeeded = 5;
  static constexpr float FlyInSeconds = 1.f;
  static constexpr float FlyAwaySeconds = 0.6f;
  static constexpr float PressSpeed = 3.f;
  static constexpr double RewardCoins = 500;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::TapTeaching; }
  bool TryToActivateTutorialScenario() override;

  Cat* ChosenCreature() const;
  bool IsRunning() const { return running; }

 protected:
  void StopOwnListening() override;

 private:
  void StartCheck();
  void Lesson();
  void Arrived();
  void End();
  void MenuTakesTouches(bool value);

  engine::Handle<Cat> chosen;
  bool running = false;
};
