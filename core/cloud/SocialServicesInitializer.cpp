#include "core/cloud/SocialServicesInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SocialServicesInitializer", &SocialServicesInitializer::Reset);
}  // namespace

bool SocialServicesInitializer::authenticated = false;

void SocialServicesInitializer::Init() { engine::Log::info("LOADING: SocialServicesInitializer"); }

void SocialServicesInitializer::Reset() { authenticated = false; }
