#pragma once

#include "core/data/PlayerProgressData.h"

// Patches an older progress record when its wrapper is built.
class PlayerProgressDataWrapperInitializer {
 public:
  explicit PlayerProgressDataWrapperInitializer(PlayerProgressData& data) : data(data) {}
  void Initialize() {
    // Absent scenario lists already read as empty ones.
    // The space button came later than the map: whoever saw the map has seen the button.
    if (data.HasSeenSpaceMap) data.HasSeenSpaceButton = true;
  }

 private:
  PlayerProgressData& data;
};
