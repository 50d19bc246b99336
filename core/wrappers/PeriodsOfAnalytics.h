#pragma once

#include <array>
#include <cstdint>

// The day ranges analytics groups players by.
class PeriodsOfAnalytics {
 public:
  static constexpr std::array<const char*, 7> Periods = {"1", "2", "3", "4-7", "8-14", "15-30", "31+"};

  // 1-based period number of a day; days below 4 are their own number.
  static int32_t GetNeededPeriods(int32_t day) {
    if (day < 4) return day;
    if (day <= 7) return 4;
    if (day <= 14) return 5;
    if (day <= 30) return 6;
    return 7;
  }
};
