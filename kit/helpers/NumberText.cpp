/*
 * Builds number texts from decimal digits. Fixed deals with the special values, gets the digits
 * from scientific notation, cuts and rounds them as text, then pads and places the point.
 */
#include "kit/helpers/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

std::string NumberText::Fixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  // "d.dddddddddddddde±x": 15 significant digits, correctly rounded from the double.
  const std::string sci = fmt::format("{:.14e}", std::fabs(value));
  const std::size_t e = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  // Digits before the point: exponent + 1 (may be <= 0); keep that many plus the decimals.
  int keep = exponent + 1 + decimals;
  std::string kept;
  bool carry = false;
  if (keep < 0) {
    // Even the first digit lies past the rounding place: 0.001 with 1 decimal gives keep −1 and
    // ends as 0.0.
    kept = "";
  } else if (keep >= static_cast<int>(digits.size())) {
    kept = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else {
    kept = digits.substr(0, static_cast<std::size_t>(keep));
    // With keep at 0 the first digit alone decides: 0.005 with 2 decimals carries into an empty
    // text and becomes 0.01.
    carry = digits[static_cast<std::size_t>(keep)] >= '5';
  }
  int intDigits = exponent + 1;
  if (carry) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      // All nines rolled over: 9.99 with 1 decimal goes from "99" to "00" to "100", read as 10.0.
      kept.insert(kept.begin(), '1');
      ++intDigits;
    }
  }
  // Pad leading zeros so that there is at least one integer digit and all the decimals.
  const int needed = std::max(intDigits, 1) + decimals;
  if (static_cast<int>(kept.size()) < needed) kept.insert(0, static_cast<std::size_t>(needed) - kept.size(), '0');
  const std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = kept.substr(0, intLen);
  if (decimals > 0) out += "." + kept.substr(intLen);
  // Checked after rounding, so −0.001 with 2 decimals shows 0.00 without a sign.
  const bool allZero = out.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !allZero) out.insert(out.begin(), '-');
  return out;
}

std::string NumberText::TwoDigits(int64_t value) {
  // The width counts the sign, so −5 formatted directly would get no zero.
  if (value < 0) return "-" + fmt::format("{:02}", -value);
  return fmt::format("{:02}", value);
}
