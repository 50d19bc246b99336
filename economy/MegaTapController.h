#pragma once

#include <memory>

#include "core/data/TimerObject.h"
#include "engine/core/ProcessState.h"

// The bought mega tap: for four hours a purchase, coins from tapping a creature count ten times. One saved timer
// holds it; each purchase moves its end later or starts it.
class MegaTapController {
 public:
  // Holds the saved timer of kind MegaTapTimer, or none; the board calls it once when it starts.
  static void LoadTimer();
  // The timer runs and the planet on screen is not an event world's reward planet. A done timer is destroyed
  // and forgotten on the first ask after it ended.
  static bool IsActive();
  // One purchase: four more hours on the running timer, or a new timer of four hours.
  static void Activate();
  // Seconds to the timer's end; 0 without one.
  static double GetTimeLeft();
  // New in the store: never seen there and not in the first session.
  static bool IsChestFirstAppearedInStore();
  static void Reset() { timer.reset(); }

 private:
  static inline std::shared_ptr<TimerObject> timer;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("MegaTapController", &MegaTapController::Reset);
};
