#pragma once

#include <string>

// A duration as a timer shows it, "hh:mm:ss" (hours not capped at 24), and the blinking divider of running
// timers. The board's indicators and the interface's helpers share it.
class TimerText {
 public:
  static std::string LikeTimer(double seconds, bool withSecond = true, bool withAnimDevide = false);
  // ":" or two blanks, switching a few times a second on the game clock.
  static std::string AnimDivide();
};
