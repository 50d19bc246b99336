#pragma once

#include "core/data/PlayerStatisticData.h"

// Owns the PlayerStatisticData record of the save for the whole run.
class PlayerStatisticDataWrapper {
 public:
  explicit PlayerStatisticDataWrapper(PlayerStatisticData& data) : data(data) {}
  PlayerStatisticData& GetData() { return data; }
  int GetSession() const { return data.Session; }
  // Session time bookkeeping comes with the statistics; nothing to refresh yet.
  void RefreshSessionDuration() {}

 private:
  PlayerStatisticData& data;
};
