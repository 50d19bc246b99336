#pragma once

// How loudly a menu button calls the player.
enum class PriorityNotification : int {
  Off = 0,
  // The small dot with a count or "!".
  Low = 1,
  // The red dot.
  High = 2,
  // The glowing, pulsing look of a feature never used (a button's look, never a badge's).
  Glow = 3,
};
