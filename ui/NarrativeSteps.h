#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/ProcessState.h"

// The story's narrative steps the board and its popups call for. The narrative controller sits above the
// interface and shows each step once per player; app/ plugs it in. Nothing plugged in: no story is told.
class NarrativeSteps {
 public:
  enum class Step : int32_t { BranchChoice = 3, MissionLaunch = 6, LastCreature = 7, ShopForDiamonds = 8 };
  static constexpr float StepDelay = 1.8f;

  using Show = std::function<void(Step step, float delay, bool withReward)>;
  static void SetShowStep(Show plugged) { show = std::move(plugged); }

  static void ShowStep(Step step, float delay) {
    if (show) show(step, delay, false);
  }
  static void ShowRewardStep(Step step, float delay) {
    if (show) show(step, delay, true);
  }

  // Region 2 was reached: the branch-choice step shows as soon as no popup is open and region 2 is marked as
  // seen on the planet shown, tried now and at every change of the number of open popups until then.
  static void TryBranchChoice();
  static bool IsWaitingForBranchChoice() { return waiting; }

 private:
  static bool BranchChoiceCanShow();
  static void StopWaiting();

  static inline Show show;
  static inline bool waiting = false;
  // Forgotten between tests with the rest of the game's process-wide state; app/ plugs the controller in again.
  static inline const bool joinedProcessState = engine::ProcessState::join("NarrativeSteps", [] {
    show = nullptr;
    waiting = false;
  });
};
