#pragma once

#include "engine/core/ProcessState.h"

// What the board's pieces read of the board as a whole: whether the game is paused and whether a region switch
// runs. The game controller owns the state of the running board and keeps it; with no board both read false.
class BoardState {
 public:
  bool IsGamePaused() const { return gamePaused; }
  bool IsChangingRegion() const { return changingRegion && *changingRegion; }

  static const BoardState& Current() {
    static const BoardState none;  // ProcessState: constant, the state of no board.
    return current ? *current : none;
  }

 private:
  friend class GameController;

  bool gamePaused = false;
  // The region switch's own flag, which lives as long as the controller.
  const bool* changingRegion = nullptr;

  static inline const BoardState* current = nullptr;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("BoardState", [] { current = nullptr; });
};
