#pragma once

#include "core/data/PlayerTimersData.h"

// Owns the PlayerTimersData record of the save for the whole run.
class PlayerTimersDataWrapper {
 public:
  explicit PlayerTimersDataWrapper(PlayerTimersData& data) : data(data) {}
  PlayerTimersData& GetData() { return data; }

 private:
  PlayerTimersData& data;
};
