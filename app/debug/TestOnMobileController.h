#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"
#include "events/traits/TypeGameEvent.h"

// The developer controls of a device build. The main scene starts it; the overlays it serves come with them.
class TestOnMobileController : public engine::Component {
  ENGINE_COMPONENT(TestOnMobileController, "TestOnMobileController")

 public:
  static bool IsInited() { return isInited; }
  void Init() { isInited = true; }
  static void Reset() { isInited = false; }

  // The available event world whose controller is on screen, first in the worlds' order; (false, BugsWorld)
  // while none is.
  static std::pair<bool, TypeGameEvent> GetActiveGameEvent();

 private:
  static inline bool isInited = false;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("TestOnMobileController", &TestOnMobileController::Reset);
};
