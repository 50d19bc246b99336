#pragma once

#include <memory>

#include "core/data/TimerObject.h"
#include "engine/core/ProcessState.h"

// Least form of the strange chest: its double-income timer. The chest's contents and popup come with the store.
class StrangeChestController {
 public:
  // Holds the saved timer of kind StrangeChest, or none; the board calls it once when it starts.
  static void LoadTimer();
  // A done timer is destroyed and forgotten on the first ask after it ended.
  static bool IsActiveX2Coins();
  static double GetTimeX2CoinsLeft();
  // New in the store: never seen there, the first planet has more than 3 regions open, not in the first session.
  static bool IsChestFirstAppearedInStore();
  // After the chest's purchase: its reward popup, which comes with the store. Until then it only logs.
  static void OpenStrangeChestPopup();
  static void Reset() { timerX2Coins.reset(); }

 private:
  static inline std::shared_ptr<TimerObject> timerX2Coins;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("StrangeChestController", &StrangeChestController::Reset);
};
