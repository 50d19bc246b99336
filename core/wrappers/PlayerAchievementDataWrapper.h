#pragma once

#include "core/data/PlayerAchievementData.h"

// Owns the PlayerAchievementData record of the save for the whole run.
class PlayerAchievementDataWrapper {
 public:
  explicit PlayerAchievementDataWrapper(PlayerAchievementData& data) : data(data) {}
  PlayerAchievementData& GetData() { return data; }

 private:
  PlayerAchievementData& data;
};
