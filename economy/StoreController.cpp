#include "economy/StoreController.h"

#include <memory>

#include "economy/store/StoreLogic.h"
#include "engine/core/ProcessState.h"

namespace {
std::unique_ptr<StoreLogic> logic;
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool storeJoinedProcessState = engine::ProcessState::join("StoreController", [] { logic.reset(); });
}  // namespace

IStoreLogic& StoreController::Instance() {
  if (!logic) logic = std::make_unique<StoreLogic>();
  return *logic;
}
