#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tutorial/ITutorialScenario.h"

class Cat;
class TutorialHand;

// What the lessons after the first one share: the hand, the counts they wait for and their wait on the popups.
// Whatever a scenario listens to, it drops when it goes.
class ScenarioBase : public engine::Component, public ITutorialScenario {
 public:
  engine::Handle<TutorialHand> tutorialHand;

  // Creatures opened on the planet the player is on, and on the first planet.
  static int OpenedOnCurrentPlanet();
  static int OpenedOnFirstPlanet();
  static bool AnyPopupOpen();
  // The highest creature on the board (the last activated among equals); null when there is none.
  static Cat* HighestCreature();

  void on_destroy() override;

 protected:
  // Every change of the number of open popups runs `onChange` until StopListeningToPopups.
  void ListenToPopups(std::function<void()> onChange);
  void StopListeningToPopups();
  // Waits, on the popups' changes, for a moment with no popup open and more than `threshold` creatures opened on
  // the current planet; then stops listening and runs `then`.
  void WaitForOpenedCreatures(int threshold, std::function<void()> then);
  // Drops what the scenario itself listens to beside the popups.
  virtual void StopOwnListening() {}
};
