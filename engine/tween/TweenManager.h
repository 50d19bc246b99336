#pragma once

#include <cstddef>

namespace engine {

// Owns every running tween and sequence; the frame loop drives it twice a frame.
class TweenManager {
 public:
  static TweenManager& instance() {
    static TweenManager manager;
    return manager;
  }

  // late_phase false: normal tweens (after routines); true: late tweens (after late update).
  void update(float scaled_dt, float unscaled_dt, bool late_phase) {
    (void)scaled_dt;
    (void)unscaled_dt;
    (void)late_phase;
  }

  std::size_t active_count() const { return 0; }
};

}  // namespace engine
