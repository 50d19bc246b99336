#pragma once

#include "core/data/PlayerResourcesData.h"

// Owns the PlayerResourcesData record of the save for the whole run.
class PlayerResourcesDataWrapper {
 public:
  explicit PlayerResourcesDataWrapper(PlayerResourcesData& data) : data(data) {}
  PlayerResourcesData& GetData() { return data; }
  // Money stays in the record until the obscured numbers take it over.
  void RefreshSaveMoney() {}

 private:
  PlayerResourcesData& data;
};
