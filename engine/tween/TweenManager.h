#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// Owns every running tween and sequence; the frame loop drives it twice a frame.
// Tweens killed or created during an update are safe: the pass works on the tweens that
// existed when it began, and dead ones are dropped after it.
class TweenManager {
 public:
  static TweenManager& instance();

  // late_phase false: normal tweens (after routines); true: late tweens (after late update).
  // Each tween takes unscaled_dt when it ignores the time scale, scaled_dt otherwise.
  void update(float scaled_dt, float unscaled_dt, bool late_phase);

  void add(std::shared_ptr<TweenNode> node);

  // Both answer how many tweens they killed. complete: jump to the end values and run
  // on_complete first.
  std::size_t kill_all(bool complete = false);
  std::size_t kill_target(std::uint64_t target, bool complete = false);
  // A live tween (paused ones too, unless playing_only) on the target.
  bool is_tweening(std::uint64_t target, bool playing_only = false) const;
  std::size_t active_count() const;

  // Drops everything without callbacks and resets the shake seeds (tests, scene teardown).
  void clear();

  // Seeds for shakes that are not given one: the same start seed repeats the same shakes.
  void set_seed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t next_seed() { return seed_ = seed_ * 1664525u + 1013904223u; }

 private:
  void drop_dead();
  std::vector<std::shared_ptr<TweenNode>> snapshot() const;

  std::vector<std::shared_ptr<TweenNode>> nodes_;
  bool updating_ = false;
  std::uint32_t seed_ = 1;
};

}  // namespace engine
