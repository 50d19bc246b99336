#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/json/Record.h"
#include "events/traits/WorldTraits.h"

// A world's counters, of the running season or of all seasons; the first key's name comes from the world.
struct WorldStatisticData {
  // Not saved: which world's key names the record is written with.
  const WorldTraits* Traits = nullptr;

  int32_t AllSeasonsAmountOfFirstCreatures = 0;
  int32_t AllSeasonsAmountOfRestartsEvent = 0;
  int32_t EventAdInterstitialWatched = 0;
  int32_t EventAdRewardWatched = 0;
  bool EventBoughtFirstOffer = false;
  bool EventBoughtSecondOffer = false;
  int32_t EventClickCount = 0;
  int32_t EventFirstInSessionCount = 0;
  int32_t EventOpenCount = 0;
  int32_t EventSessionCount = 0;
  int32_t EventShareCount = 0;
  // -1 until the evolution was completed.
  double EventTimeAfterComplete = -1;
  int32_t SeasonsCount = 0;
  double SpentDiamonds = 0;

  // A new season: the season's counters go back to 0 (the time after completion too); the all-seasons ones stay.
  void Clear() {
    SpentDiamonds = 0;
    EventAdInterstitialWatched = 0;
    EventAdRewardWatched = 0;
    EventClickCount = 0;
    EventFirstInSessionCount = 0;
    EventOpenCount = 0;
    EventSessionCount = 0;
    EventShareCount = 0;
    SeasonsCount = 0;
    EventTimeAfterComplete = 0;
    EventBoughtFirstOffer = false;
    EventBoughtSecondOffer = false;
  }
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, WorldStatisticData>
inline void engine_record_fields(R& record, V&& visit) {
  if (!record.Traits) throw std::logic_error("WorldStatisticData: a record without its world");
  visit(record.Traits->AllSeasonsFirstCreaturesKey, record.AllSeasonsAmountOfFirstCreatures);
  visit("AllSeasonsAmountOfRestartsEvent", record.AllSeasonsAmountOfRestartsEvent);
  visit("EventAdInterstitialWatched", record.EventAdInterstitialWatched);
  visit("EventAdRewardWatched", record.EventAdRewardWatched);
  visit("EventBoughtFirstOffer", record.EventBoughtFirstOffer);
  visit("EventBoughtSecondOffer", record.EventBoughtSecondOffer);
  visit("EventClickCount", record.EventClickCount);
  visit("EventFirstInSessionCount", record.EventFirstInSessionCount);
  visit("EventOpenCount", record.EventOpenCount);
  visit("EventSessionCount", record.EventSessionCount);
  visit("EventShareCount", record.EventShareCount);
  visit("EventTimeAfterComplete", record.EventTimeAfterComplete);
  visit("SeasonsCount", record.SeasonsCount);
  visit("SpentDiamonds", record.SpentDiamonds);
}
ENGINE_RECORD_JSON_(WorldStatisticData)
