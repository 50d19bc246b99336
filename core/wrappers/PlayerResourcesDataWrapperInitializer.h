#pragma once

#include "core/data/PlayerResourcesData.h"

// Repairs an older or damaged money record before its wrapper reads it.
class PlayerResourcesDataWrapperInitializer {
 public:
  explicit PlayerResourcesDataWrapperInitializer(PlayerResourcesData& data) : data(data) {}
  void Initialize();

 private:
  PlayerResourcesData& data;
};
