#pragma once

#include <atomic>

#include "engine/core/Backend.h"

namespace engine {

// No window and no clock of its own: time moves only when the caller says.
class HeadlessBackend : public Backend {
 public:
  double now() override { return now_; }
  void poll(Application&) override {}
  bool quit_requested() const override { return quit_.load(); }

  void advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }
  // Safe from a signal handler or another thread.
  void request_quit() { quit_.store(true); }

 private:
  double now_ = 0;
  std::atomic<bool> quit_{false};
};

}  // namespace engine
