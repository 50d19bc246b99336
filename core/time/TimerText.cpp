/*
 * Splits a duration into zero-padded parts with integer arithmetic.
 */
#include "core/time/TimerText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace {
std::string TwoDigits(int64_t value) {
  if (value < 0) return "-" + fmt::format("{:02}", -value);
  return fmt::format("{:02}", value);
}
}  // namespace

std::string TimerText::AnimDivide() {
  const auto t = static_cast<float>(engine::Time::time());
  // The pattern repeats about every 1.05 seconds, with the colon showing for two thirds of it.
  return std::fabs(std::sin(3.0f * t)) > 0.5f ? ":" : "  ";
}

std::string TimerText::LikeTimer(double seconds, bool withSecond, bool withAnimDevide) {
  // The cap keeps the cast inside int64_t; negatives and NaN give 0.
  const int64_t s = seconds > 0 ? static_cast<int64_t>(std::trunc(std::min(seconds, 9.2e18))) : 0;
  const int64_t h = s / 3600;
  // For 3725 seconds, h is 1 and m is 62 - 60 = 2.
  const int64_t m = s / 60 - 60 * h;
  const std::string d = withAnimDevide ? AnimDivide() : ":";
  if (withSecond) return TwoDigits(h) + d + TwoDigits(m) + d + TwoDigits(s % 60);
  return TwoDigits(h) + d + TwoDigits(m);
}
