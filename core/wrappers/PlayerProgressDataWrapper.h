#pragma once

#include "core/data/PlayerProgressData.h"

// Owns the PlayerProgressData record of the save for the whole run.
class PlayerProgressDataWrapper {
 public:
  explicit PlayerProgressDataWrapper(PlayerProgressData& data) : data(data) {}
  PlayerProgressData& GetData() { return data; }

 private:
  PlayerProgressData& data;
};
