#include "economy/StoreController.h"

#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("StoreController", [] { StoreController::Instance() = StoreController(); });
}  // namespace

StoreController& StoreController::Instance() {
  static StoreController instance;
  return instance;
}
