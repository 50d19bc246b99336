/*
 * Tracks whether a world covers the board, and holds back callbacks and sounds meanwhile.
 */
#include "board/BoardCover.h"

#include <utility>

#include "board/MoneyObjectsPool.h"
#include "core/sound/SoundController.h"

void BoardCover::SetCovered(bool value) {
  covered = value;
  MoneyObjectsPool::SetCovered(value);
  if (covered) return;
  // Moved out first, so a callback that covers the board again can queue new work without
  // disturbing this loop.
  const std::vector<std::function<void()>> due = std::move(waiting);
  waiting.clear();
  for (const auto& present : due) present();
}

void BoardCover::WhenUncovered(std::function<void()> present) {
  if (covered)
    waiting.push_back(std::move(present));
  else
    present();
}

void BoardCover::Play2D(std::string_view name) {
  if (!covered) SoundController::Play2D(name);
}
