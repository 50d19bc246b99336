#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The board's creature controller; for now only its merge event, which the game's listeners already need.
class CatController {
 public:
  // Raised after every merge made by hand, with the running merge count.
  static inline engine::Event<int32_t> CatsMergedEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("CatController", [] { CatsMergedEvent.clear(); });
};
