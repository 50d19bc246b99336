#pragma once

#include <cstdint>

namespace engine {

// The clocks, written by the frame loop and read anywhere.
// Scaled time follows time_scale; unscaled ("real") time does not.
struct TimeState {
  float delta_time = 0;            // scaled, of the current frame
  float unscaled_delta_time = 0;   // real, of the current frame
  double time = 0;                 // scaled since start (at the current frame)
  double unscaled_time = 0;        // real since start
  float fixed_delta_time = 0.02f;  // one fixed step
  double fixed_time = 0;           // time of the last fixed step
  float time_scale = 1;
  float maximum_delta_time = 1.f / 3.f;  // catch-up clamp for fixed steps
  std::int64_t frame_count = 0;
  bool in_fixed_step = false;
};

class Time {
 public:
  // Inside a fixed step delta_time() answers the fixed step, as callbacks expect.
  static float delta_time() { return s().in_fixed_step ? s().fixed_delta_time : s().delta_time; }
  static float unscaled_delta_time() { return s().unscaled_delta_time; }
  static double time() { return s().in_fixed_step ? s().fixed_time : s().time; }
  static double unscaled_time() { return s().unscaled_time; }
  static double realtime_since_startup() { return s().unscaled_time; }
  static float fixed_delta_time() { return s().fixed_delta_time; }
  static double fixed_time() { return s().fixed_time; }
  static float time_scale() { return s().time_scale; }
  static void set_time_scale(float scale) { s().time_scale = scale < 0 ? 0 : scale; }
  static std::int64_t frame_count() { return s().frame_count; }

  // For the loop and for tests.
  static TimeState& state() { return s(); }
  static void reset() { s() = TimeState{}; }

 private:
  static TimeState& s() {
    static TimeState state;
    return state;
  }
};

}  // namespace engine
