#include "ui/sound/MainMusicController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("MainMusicController", &MainMusicController::Reset);
}  // namespace

bool MainMusicController::inited = false;

void MainMusicController::Reset() { inited = false; }

void MainMusicController::Init() {
  inited = true;
  engine::Log::info("LOADING: MainMusicController");
}
