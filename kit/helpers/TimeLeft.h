#pragma once

#include <cmath>
#include <cstdint>

// A duration split for display; hours are not capped at 24.
struct TimeLeft {
  int32_t Hours = 0;
  int32_t Minutes = 0;
  int32_t Seconds = 0;

  TimeLeft() = default;
  TimeLeft(int32_t hours, int32_t minutes, int32_t seconds) : Hours(hours), Minutes(minutes), Seconds(seconds) {}
  // Negative (and NaN) durations count as 0; fractions of a second are dropped.
  explicit TimeLeft(double seconds) {
    const auto s = seconds > 0 ? static_cast<int64_t>(std::trunc(std::fmin(seconds, 7.7e12))) : int64_t{0};
    Hours = static_cast<int32_t>(s / 3600);
    Minutes = static_cast<int32_t>((s / 60) % 60);
    Seconds = static_cast<int32_t>(s % 60);
  }
};
