/*
 * Turns three application-wide signals into increments on event worlds' statistics. Listen ties
 * each signal to a handler, and each handler passes one small counting function to a shared loop
 * that decides which worlds receive it.
 */
#include "events/world/EventWorldCounts.h"

#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/world/EventDataWrapper.h"
#include "services/ads/AdsEvents.h"
#include "services/analytics/AnalyticsEvents.h"

namespace {
// The listener's owner key.
const char worldCountsListener = 0;

// One signal may count in several worlds, or in none. A world without loaded data is skipped,
// since the null test comes before its traits are read.
template <class Count>
void CountInWorlds(bool onlyOpen, Count count) {
  for (TypeGameEvent type : AllGameEvents) {
    if (!GameEventSystem::IsGameEventInProgress(type) || (onlyOpen && !OpenEventWorlds::IsOpen(type))) continue;
    auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
    if (world && world->Traits().CountsSessionsAndAds) count(*world->GetStatiscticDataSetter());
  }
}
}  // namespace

void EventWorldCounts::Listen() {
  // The key is the constant's address, not its value. Without these removals, a second call would
  // make one session start count as two.
  AnalyticsEvents::SessionStartingEvent.remove_all_of(&worldCountsListener);
  AdsEvents::RewardedVideoBookedEvent.remove_all_of(&worldCountsListener);
  AdsEvents::InterstitialBookedEvent.remove_all_of(&worldCountsListener);
  AnalyticsEvents::SessionStartingEvent.add(&worldCountsListener, &EventWorldCounts::CountEventSession);
  AdsEvents::RewardedVideoBookedEvent.add(&worldCountsListener, &EventWorldCounts::CountRewardedVideo);
  AdsEvents::InterstitialBookedEvent.add(&worldCountsListener, &EventWorldCounts::CountInterstitial);
}

void EventWorldCounts::CountEventSession() {
  CountInWorlds(false, [](IEventStatiscticSetter& statistics) { statistics.AddDwEventSessionCount(); });
}

void EventWorldCounts::CountRewardedVideo() {
  CountInWorlds(true, [](IEventStatiscticSetter& statistics) { statistics.AddDwEventAdRewardWatched(); });
}

void EventWorldCounts::CountInterstitial() {
  CountInWorlds(true, [](IEventStatiscticSetter& statistics) { statistics.AddDwEventAdInterstitialWatched(); });
}
