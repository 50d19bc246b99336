#pragma once

namespace engine {

// The device's wall-clock date and time in its own time zone.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utc_offset_minutes = 0;

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine
