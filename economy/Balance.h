#pragma once

// Price and income formulas of the economy; for now only the constants the core needs.
class Balance {
 public:
  // Diamonds collected in the diamond safe are worth this many each when shown or paid out.
  static float GetDiamondSafeMultiplier() { return 3.5f; }
};
