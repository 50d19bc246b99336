#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace routine_test {

// Drives the clocks and the scheduler by hand in the loop's order:
// fixed steps, update callbacks, resume_frame, render, resume_end_of_frame.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::reset();
    engine::Log::set_echo(false);
    token_ = engine::Log::add_listener([this](engine::LogLevel level, const std::string& message, const std::string&) {
      if (level == engine::LogLevel::Exception) exceptions.push_back(message);
    });
    sched().clear();
  }

  void TearDown() override {
    sched().clear();
    EXPECT_EQ(sched().running_count(), 0u);
    engine::Log::remove_listener(token_);
    engine::Log::set_echo(true);
    engine::Time::reset();
  }

  static engine::RoutineScheduler& sched() { return engine::RoutineScheduler::instance(); }

  // One frame of `dt` real seconds with `fixed_steps` fixed steps; `update`
  // stands for the frame callbacks.
  void frame(double dt = 0.1, int fixed_steps = 0, const std::function<void()>& update = {}) {
    engine::TimeState& t = engine::Time::state();
    t.frame_count += 1;
    t.unscaled_delta_time = static_cast<float>(dt);
    t.delta_time = static_cast<float>(dt) * t.time_scale;
    t.unscaled_time += t.unscaled_delta_time;
    t.time += t.delta_time;
    for (int i = 0; i < fixed_steps; ++i) {
      t.in_fixed_step = true;
      t.fixed_time += t.fixed_delta_time;
      sched().resume_fixed();
      t.in_fixed_step = false;
    }
    if (update) update();
    sched().resume_frame();
    sched().resume_end_of_frame();
  }

  // Frames run until `done` holds, or -1 when it still fails after `limit`.
  int frames_until(const std::function<bool()>& done, double dt = 0.1, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      frame(dt);
      if (done()) return n;
    }
    return -1;
  }

  std::vector<std::string> exceptions;

 private:
  engine::Log::ListenerToken token_ = 0;
};

// Counts live instances, to see frames (and their locals) go away.
struct Tracked {
  static inline int alive = 0;
  Tracked() { ++alive; }
  Tracked(const Tracked&) { ++alive; }
  ~Tracked() { --alive; }
};

class FakeOperation : public engine::AsyncOperation {
 public:
  bool done = false;
  bool is_done() const override { return done; }
};

}  // namespace routine_test
