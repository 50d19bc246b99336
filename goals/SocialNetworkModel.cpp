#include "goals/SocialNetworkModel.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SocialNetworkModel", &SocialNetworkModel::Reset);
}  // namespace

bool SocialNetworkModel::initialized = false;

void SocialNetworkModel::Initialize() { initialized = true; }

void SocialNetworkModel::Reset() { initialized = false; }
