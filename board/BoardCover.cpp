#include "board/BoardCover.h"

#include "board/MoneyObjectsPool.h"
#include "core/sound/SoundController.h"

void BoardCover::SetCovered(bool value) {
  covered = value;
  MoneyObjectsPool::SetCovered(value);
}

void BoardCover::Play2D(std::string_view name) {
  if (!covered) SoundController::Play2D(name);
}
