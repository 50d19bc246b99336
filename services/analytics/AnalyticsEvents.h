#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// What the analytics tell the layers above them: the event worlds count the sessions that start while they run.
// With nobody listening nothing is counted.
class AnalyticsEvents {
 public:
  // A session starts, whether or not analytics may send; raised before its report is made.
  static inline engine::Event<> SessionStartingEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("AnalyticsEvents", [] { SessionStartingEvent.clear(); });
};
