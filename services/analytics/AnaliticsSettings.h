#pragma once

#include "engine/core/ProcessState.h"

// Whether this install may send product analytics (decided once per install, AnalyticsSdkLoader), whether it is
// a listed test device, and the key list's banner switch.
class AnaliticsSettings {
 public:
  static inline bool IsAnaliticsAvailable = false;
  static inline bool IsTestDevice = false;
  static inline bool IsAvailableBanner = true;

  static void Reset() {
    IsAnaliticsAvailable = false;
    IsTestDevice = false;
    IsAvailableBanner = true;
  }

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("AnaliticsSettings", &Reset);
};
