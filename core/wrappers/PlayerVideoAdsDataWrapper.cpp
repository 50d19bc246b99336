/*
 * Keeps the ad counters and last-use times in the player's record and takes ad limits from remote
 * settings when the quota rules allow it. Counting an ad updates the record, then the daily
 * statistic, then raises the events. The remaining count and the waiting time are worked out from
 * that record on demand.
 */
#include "core/wrappers/PlayerVideoAdsDataWrapper.h"

#include "core/PlayerDataState.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/services/RemoteSettings.h"

PlayerVideoAdsDataWrapper::PlayerVideoAdsDataWrapper(PlayerVideoAdsData& data, bool isItNewPlayer)
    : playerVideoAdsData(&data) {
  // Has to come before Initialize, which adopts a remote quota only while this mark is set.
  if (isItNewPlayer) data.IdQuota = AdoptNextQuota;
  Initialize();
}

void PlayerVideoAdsDataWrapper::Initialize() {
  const auto& remote = engine::RemoteSettings::instance();
  PlayerVideoAdsData& data = *playerVideoAdsData;
  const int32_t remoteQuota = remote.get_int("IdQuota", AdoptNextQuota);
  if (remoteQuota == AdoptNextQuota) return;
  // A player in quota 3 stops here when the remote quota is 4, but takes refreshed settings when
  // it is 3. A negative remote quota other than the mark also passes and leaves IdQuota as it is.
  if (data.IdQuota == AdoptNextQuota)
    data.IdQuota = remoteQuota;
  else if (remoteQuota >= 0 && remoteQuota != data.IdQuota)
    return;  // the player keeps the settings of the quota it belongs to
  // The present values serve as defaults, so a setting missing from the remote side keeps what the
  // record has.
  data.SettingsVersion = remote.get_int("SettingsVersion", data.SettingsVersion);
  data.AllMaxAllowedAdShows = remote.get_int("allMaxAllowedAdShows_v1.4.23", data.AllMaxAllowedAdShows);
  data.AllAdsTimerRechargeTime = remote.get_float("allAdsTimerRechargeTime_v1.4.23", data.AllAdsTimerRechargeTime);
}

// Grows the lists until the placement's index is valid: index 8 needs nine counters. Existing
// counts are kept.
void PlayerVideoAdsDataWrapper::CheckSizeOfAray(TypeAdWarning type) {
  const auto index = static_cast<std::size_t>(type);
  PlayerVideoAdsData& data = *playerVideoAdsData;
  while (data.AdCounter.size() <= index) {
    data.AdLastUse.push_back(0);
    data.AdCounter.push_back(0);
  }
}

bool PlayerVideoAdsDataWrapper::IsAdAvailable(TypeAdWarning type) {
  CheckSizeOfAray(type);
  return true;
}

// The record is complete before the events go out, so listeners already see the new count and
// last-use time.
void PlayerVideoAdsDataWrapper::CountShowedAd(TypeAdWarning type) {
  CheckSizeOfAray(type);
  PlayerVideoAdsData& data = *playerVideoAdsData;
  const auto index = static_cast<std::size_t>(type);
  const double now = TimeController::Instance().GetCurrentTime();
  ++data.AdCounter[index];
  // An older record may hold fewer last-use times than counters.
  if (data.AdLastUse.size() <= index) data.AdLastUse.resize(index + 1, 0.0);
  data.AdLastUse[index] = now;
  if (CountsOverall(static_cast<int32_t>(index))) data.AllAdLastUse = now;
  if (PlayerDataState::DataStatistic) ++PlayerDataState::DataStatistic->PlayerStatisticData().RewardADWatchedDaily;
  RewardWatchedEvent.invoke();
  OnAdFinished.invoke();
}

// Sums since the last recharge, because recharging sets the counters back to zero.
int32_t PlayerVideoAdsDataWrapper::CountAllShowedAds() const {
  int32_t sum = 0;
  const auto& counters = playerVideoAdsData->AdCounter;
  for (std::size_t i = 0; i < counters.size(); ++i)
    if (CountsOverall(static_cast<int32_t>(i))) sum += counters[i];
  return sum;
}

// With the last overall ad at 1000, a recharge time of 300 and the clock at 1100, 200 seconds are
// left; at 1400 the result is -100.
double PlayerVideoAdsDataWrapper::GetTimeLeft(TypeAdWarning type) {
  CheckSizeOfAray(type);
  const PlayerVideoAdsData& data = *playerVideoAdsData;
  return data.AllAdLastUse + data.AllAdsTimerRechargeTime - TimeController::Instance().GetCurrentTime();
}

// The placement only makes sure its counter exists; the counters of all placements are reset.
// Last-use times stay, so the overall wait goes on.
void PlayerVideoAdsDataWrapper::RechargeTimer(TypeAdWarning type) {
  CheckSizeOfAray(type);
  RechargeCountAllTimers();
}

void PlayerVideoAdsDataWrapper::RechargeCountAllTimers() {
  for (auto& counter : playerVideoAdsData->AdCounter) counter = 0;
}
