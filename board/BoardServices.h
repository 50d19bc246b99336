#pragma once

#include <functional>
#include <utility>

// What the board asks of the layers above it; app/ plugs the answers in at start-up (app::ConnectGameLayers).
// What it only tells is in BoardEvents.
// With nothing plugged in each answers its neutral value, so the board's own tests need no higher layer.
class BoardServices {
 public:
  struct Answers {
    // The capsule-progress boost of the store runs: capsules come twice as fast. Neutral: no boost.
    std::function<bool()> IsCapsuleProgressBoostActive;
    // The boost may be offered now (the capsule indicator's button shows). Neutral: no.
    std::function<bool()> IsReadyCapsuleProgressBoost;
    // The tutorial lets the game start as usual (offline earnings are paid at the start). Neutral: yes.
    std::function<bool()> CanStartNormalGame;
    // The tutorial brings the first planet's first capsules, so there the timer waits until creature 1 is
    // opened. Neutral: yes.
    std::function<bool()> FirstCapsulesFromTutorial;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsCapsuleProgressBoostActive() {
    return answers.IsCapsuleProgressBoostActive && answers.IsCapsuleProgressBoostActive();
  }
  static bool IsReadyCapsuleProgressBoost() {
    return answers.IsReadyCapsuleProgressBoost && answers.IsReadyCapsuleProgressBoost();
  }
  static bool CanStartNormalGame() { return !answers.CanStartNormalGame || answers.CanStartNormalGame(); }
  static bool FirstCapsulesFromTutorial() {
    return !answers.FirstCapsulesFromTutorial || answers.FirstCapsulesFromTutorial();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
