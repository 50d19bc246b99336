#pragma once

#include <atomic>
#include <chrono>

#include "engine/core/Backend.h"

namespace engine {

// Window-less desktop run: a steady clock and ~60 frames a second pacing.
class RealTimeBackend : public Backend {
 public:
  explicit RealTimeBackend(double frames_per_second = 60);

  double now() override;
  void poll(Application& app) override;
  void wait_for_next_frame() override;
  bool quit_requested() const override { return quit_.load(); }

  // Safe from a signal handler or another thread.
  void request_quit() { quit_.store(true); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point next_frame_;
  Clock::duration frame_length_;
  std::atomic<bool> quit_{false};
};

}  // namespace engine
