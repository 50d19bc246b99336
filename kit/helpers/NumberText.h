#pragma once

#include <cstdint>
#include <string>

// Number texts with '.' as the decimal point whatever the process locale.
class NumberText {
 public:
  // Fixed decimals, halves away from zero, like the money texts always showed: the value is first taken to
  // 15 significant digits, so 1.005 shows as 1.01 although the double lies just below it. Negative zero
  // shows as "0".
  static std::string Fixed(double value, int decimals);
  // At least two digits, the sign in front: 5 -> "05", -5 -> "-05", 100 -> "100".
  static std::string TwoDigits(int64_t value);
};
