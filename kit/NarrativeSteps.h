#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The story's narrative steps the board and its popups call for. The narrative controller sits above the
// interface and shows each step once per player as it hears StepDueEvent; nobody listening: no story is told.
class NarrativeSteps {
 public:
  enum class Step : int32_t { BranchChoice = 3, MissionLaunch = 6, LastCreature = 7, ShopForDiamonds = 8 };
  static constexpr float StepDelay = 1.8f;

  // A step is due, after `delay` seconds; `withReward`: the flying diamond comes first.
  static inline engine::Event<Step, float, bool> StepDueEvent;

  static void ShowStep(Step step, float delay) { StepDueEvent.invoke(step, delay, false); }
  static void ShowRewardStep(Step step, float delay) { StepDueEvent.invoke(step, delay, true); }

  // Region 2 was reached: the branch-choice step shows as soon as no popup is open and region 2 is marked as
  // seen on the planet shown, tried now and at every change of the number of open popups until then.
  static void TryBranchChoice();
  static bool IsWaitingForBranchChoice() { return waiting; }

 private:
  static bool BranchChoiceCanShow();
  static void StopWaiting();

  static inline bool waiting = false;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("NarrativeSteps", [] {
    StepDueEvent.clear();
    waiting = false;
  });
};
