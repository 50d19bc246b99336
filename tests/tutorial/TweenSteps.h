#pragma once

#include "engine/tween/TweenManager.h"

namespace tutorialtest {

// Runs the tweens by hand for `seconds`, in steps of 1/100 s (scaled and real time alike).
inline void RunTweens(double seconds) {
  const int steps = static_cast<int>(seconds * 100 + 0.5);
  for (int i = 0; i < steps; ++i) {
    engine::TweenManager::instance().update(0.01f, 0.01f, false);
    engine::TweenManager::instance().update(0.01f, 0.01f, true);
  }
}

}  // namespace tutorialtest
