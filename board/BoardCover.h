#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/ProcessState.h"

// An event world drawn over the main board: the board goes on playing and paying behind it, unseen and unheard.
class BoardCover {
 public:
  // The world opens (true) or closes (false); the coin pop-ups' layer, which draws above the world, hides with it.
  static void SetCovered(bool value);
  static bool IsCovered() { return covered; }

  // A sound of the main board: silent while a world covers it.
  static void Play2D(std::string_view name);
  // Runs `present` now, or once the world over the board has closed: what the board presents waits for it.
  static void WhenUncovered(std::function<void()> present);

 private:
  static inline bool covered = false;
  static inline std::vector<std::function<void()>> waiting;
  static inline const bool joinedProcessState = engine::ProcessState::join("BoardCover", [] {
    covered = false;
    waiting.clear();
  });
};
