#include "services/AttributionWrapper.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("AttributionWrapper", [] { AttributionWrapper::Instance() = AttributionWrapper(); });
}  // namespace

AttributionWrapper& AttributionWrapper::Instance() {
  static AttributionWrapper instance;
  return instance;
}
