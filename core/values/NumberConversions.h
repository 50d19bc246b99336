#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Double to integer conversions for values the save and the quests keep as integers. A plain cast is undefined for
// NaN and out-of-range values, so these saturate instead.

// Fraction dropped; NaN and anything below zero give 0, anything too large the largest value.
inline uint64_t ToUInt64Floored(double value) {
  if (!(value > 0)) return 0;
  // 2^64 is exactly representable; every double below it converts safely.
  if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(value);
}

// Truncated toward zero; NaN gives 0, values beyond the range the nearest end.
inline int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Truncated toward zero; NaN gives 0, values beyond the range the nearest end.
inline int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; every double strictly inside (-2^63, 2^63) converts safely.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}
