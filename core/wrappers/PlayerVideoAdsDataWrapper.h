#pragma once

#include "core/data/PlayerVideoAdsData.h"

// Owns the rewarded-ad counters of the save for the whole run.
class PlayerVideoAdsDataWrapper {
 public:
  static constexpr int AdoptNextQuota = -10;

  PlayerVideoAdsDataWrapper(PlayerVideoAdsData& data, bool isItNewPlayer) : data(data) {
    if (isItNewPlayer) data.IdQuota = AdoptNextQuota;
  }
  PlayerVideoAdsData& GetData() { return data; }
  int GetIdQuota() const { return data.IdQuota; }

 private:
  PlayerVideoAdsData& data;
};
