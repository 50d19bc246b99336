#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Benchmarks that compare two timings taken in one iteration report their medians, so one slow moment of a busy
// machine does not tip the ratio.
namespace benchtiming {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace benchtiming
