#pragma once

#include <cstdint>
#include <exception>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

// What the layers below the analytics tell them: a statistics session starting, a new creature shown in its
// popup. The analytics sit in services/ and listen: app/ joins Analytics at start-up. A failing report is logged
// and never stops the caller's own bookkeeping.
class AnalyticsReport {
 public:
  static inline engine::Event<> SessionStartEvent;
  static inline engine::Event<int32_t> CatWasOpenedEvent;

  static void SessionStart() {
    Guarded([] { SessionStartEvent.invoke(); });
  }
  static void CatWasOpened(int32_t idCat) {
    Guarded([idCat] { CatWasOpenedEvent.invoke(idCat); });
  }

 private:
  template <class F>
  static void Guarded(F report) {
    try {
      report();
    } catch (const std::exception& e) {
      engine::Log::exception(e);
    }
  }

  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("AnalyticsReport", [] {
    SessionStartEvent.clear();
    CatWasOpenedEvent.clear();
  });
};
