#pragma once

#include <cstdlib>

namespace engine::testing_support {

// CI has no display or sound card: SDL must pick its offscreen video and dummy audio.
inline void use_headless_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace engine::testing_support
