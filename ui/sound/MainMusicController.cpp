#include "ui/sound/MainMusicController.h"

#include "engine/core/Log.h"

bool MainMusicController::inited = false;

void MainMusicController::Init() {
  inited = true;
  engine::Log::info("LOADING: MainMusicController");
}
