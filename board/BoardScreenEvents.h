#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The interface's screen changes the board follows: a region switch and the space screen. The GUI controller,
// above the board, raises them, each just before its own event of the same change.
class BoardScreenEvents {
 public:
  // A region switch begins, with the new region; the board hides.
  static inline engine::Event<int> StartChangeRegionEvent;
  // The background has reached the new region, now the planet's current one; the board lays it out.
  static inline engine::Event<> EndChangeRegionEvent;
  static inline engine::Event<> OpenSpaceScreenEvent;
  static inline engine::Event<> CloseSpaceScreenEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("BoardScreenEvents", [] {
    StartChangeRegionEvent.clear();
    EndChangeRegionEvent.clear();
    OpenSpaceScreenEvent.clear();
    CloseSpaceScreenEvent.clear();
  });
};
