#pragma once

#include <functional>
#include <utility>

// What the board asks of the layers above it; app/ plugs the answers in at start-up (app::ConnectGameLayers).
// With nothing plugged in each answers its neutral value, so the board's own tests need no higher layer.
class BoardServices {
 public:
  struct Answers {
    // The capsule-progress boost of the store runs: capsules come twice as fast. Neutral: no boost.
    std::function<bool()> IsCapsuleProgressBoostActive;
    // The tutorial lets the game start as usual (offline earnings are paid at the start). Neutral: yes.
    std::function<bool()> CanStartNormalGame;
    // The tutorial brings the first planet's first capsules, so there the timer waits until creature 1 is
    // opened. Neutral: yes.
    std::function<bool()> FirstCapsulesFromTutorial;
    // The main window's region row: region 0's button calls the player back when region 0 is full, and the
    // buttons show the store boxes waiting in their regions. Neutral: no window, nothing to refresh.
    std::function<void()> CheckFullOfTheFirstRegion;
    std::function<void()> RefreshRegionStoreBoxNotify;
    // The store's saved timers the board's start needs running (the strange chest's x2 coins). Neutral: none.
    std::function<void()> LoadSavedTimers;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsCapsuleProgressBoostActive() {
    return answers.IsCapsuleProgressBoostActive && answers.IsCapsuleProgressBoostActive();
  }
  static bool CanStartNormalGame() { return !answers.CanStartNormalGame || answers.CanStartNormalGame(); }
  static void CheckFullOfTheFirstRegion() {
    if (answers.CheckFullOfTheFirstRegion) answers.CheckFullOfTheFirstRegion();
  }
  static void RefreshRegionStoreBoxNotify() {
    if (answers.RefreshRegionStoreBoxNotify) answers.RefreshRegionStoreBoxNotify();
  }
  static void LoadSavedTimers() {
    if (answers.LoadSavedTimers) answers.LoadSavedTimers();
  }
  static bool FirstCapsulesFromTutorial() {
    return !answers.FirstCapsulesFromTutorial || answers.FirstCapsulesFromTutorial();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
