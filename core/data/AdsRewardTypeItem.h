#pragma once

#include <cstdint>

#include "core/data/TypeAdWarning.h"
#include "engine/json/Record.h"

// Watches of one rewarded-ad placement; also tells whether its first-time warning was passed.
struct AdsRewardTypeItem {
  TypeAdWarning AdsType = TypeAdWarning::Mission;
  int32_t NumberOfWatching = 0;
  int32_t LastSessionsWatched = 0;

  AdsRewardTypeItem() = default;
  AdsRewardTypeItem(TypeAdWarning adsType, int32_t numberOfWatching, int32_t lastSessionsWatched)
      : AdsType(adsType), NumberOfWatching(numberOfWatching), LastSessionsWatched(lastSessionsWatched) {}
};
ENGINE_RECORD(AdsRewardTypeItem, AdsType, NumberOfWatching, LastSessionsWatched)
