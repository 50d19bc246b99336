#pragma once

#include <memory>

#include "engine/core/ProcessState.h"
#include "services/analytics/UserProperties.h"

// The hook every user-property refresh passes through before it is sent. The asset holds nothing yet, and the
// check changes nothing.
class Validator {
 public:
  static constexpr const char* AssetPath = "analytics/Analytics Validator";

  // The validator asset, loaded on first use; throws std::runtime_error when the resources have none.
  static Validator& Instance();
  void ValidateAnalytics(UserProperties& dictionary) const { (void)dictionary; }

 private:
  static inline std::shared_ptr<Validator> instance;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("Validator", [] { instance.reset(); });
};
