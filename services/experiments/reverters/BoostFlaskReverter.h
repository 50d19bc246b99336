#pragma once

struct SaveData;

// Gives the quick-buy statistic back the creatures bought through the flask's store button.
class BoostFlaskReverter {
 public:
  static void Revert(SaveData& saveData);
};
