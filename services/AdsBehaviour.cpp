/*
 * Counts a cool-down in fixed steps and raises a shared flag when it runs out. Init reads the
 * delays from the remote settings and may draw the player's model; fixed_update counts down;
 * ResetTimer and RewardWatchedHandler pass the two kinds of ad to RecalculateDelay, which changes
 * the delay and the timer. The statics work on the component that last ran Init.
 */
#include "services/AdsBehaviour.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/wrappers/PlayerVideoAdsDataWrapper.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/RemoteSettings.h"

AdsBehaviour* AdsBehaviour::current = nullptr;
bool AdsBehaviour::canShowInterstitial = false;

namespace {
const bool joinedProcessState = engine::ProcessState::join("AdsBehaviour", &AdsBehaviour::Reset);
}  // namespace

void AdsBehaviour::Reset() {
  current = nullptr;
  canShowInterstitial = false;
}

void AdsBehaviour::Init() {
  current = this;
  inited = true;
  const auto& remote = engine::RemoteSettings::instance();
  currentDelay = remote.get_float("standartInterstitialDelay", 120);
  maxDelay = remote.get_float("maxInterstitialDelay", 180);
  minDelay = remote.get_float("minInterstitialDelay", 60);
  interstitialReduceParameter = remote.get_float("interstitialReduceParameter", 10);
  interstitialIncreaseParameter = remote.get_float("interstitialIncreaseParameter", 10);
  interstitialAndRewardDelay = remote.get_float("interstitialAndRewardDelay", 30);
  nowTimer = currentDelay;
  PlayerVideoAdsDataWrapper* videoAds = PlayerData::DataVideoAds.get();
  if (!videoAds) return;
  // A player past the fifth creature of the first planet sees interstitials regularly.
  if (!videoAds->SeenInterstitialNormaly() && PlayerData::DataPlanets)
    if (PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanet(0);
        first && first->PlanetProgressData->GetNumberOpenedCreatures() > 5)
      videoAds->SetSeenInterstitialNormaly(true);
  // Until the first session is counted every start draws the model again.
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->GetNowSession() == 0)
    videoAds->SetNewInterstitialModelEnabled(engine::Random::instance().range(0, 2) == 1);
}

bool AdsBehaviour::NewModel() {
  const PlayerVideoAdsDataWrapper* videoAds = PlayerData::DataVideoAds.get();
  return videoAds && videoAds->NewInterstitialModelEnabled();
}

void AdsBehaviour::fixed_update() {
  PlayerVideoAdsDataWrapper* videoAds = PlayerData::DataVideoAds.get();
  // Until the player qualifies, the timer is held at the full delay, so the first interstitial is
  // ready one whole delay after that moment.
  if (!videoAds || !videoAds->SeenInterstitialNormaly()) {
    nowTimer = currentDelay;
    return;
  }
  // Zero means the cool-down has run out. Stopping here raises the flag once per cool-down, and it
  // takes a refilled timer to raise it again.
  if (nowTimer <= 0) return;
  nowTimer -= engine::Time::fixed_delta_time();
  if (nowTimer <= 0) {
    nowTimer = 0;
    canShowInterstitial = true;
  }
}

void AdsBehaviour::RecalculateDelay(TypeAds type) {
  AdsBehaviour* self = current;
  if (!self) return;
  if (NewModel()) {
    if (type == TypeAds::Interstitial) {
      // With the default values 120 s becomes 110 s, then 100 s, and stays at 60 s from the sixth
      // interstitial on.
      self->currentDelay -= self->interstitialReduceParameter;
      if (self->currentDelay <= self->minDelay) self->currentDelay = self->minDelay;
      self->nowTimer = self->currentDelay;
    } else {
      self->currentDelay += self->interstitialIncreaseParameter;
      if (self->currentDelay >= self->maxDelay) self->currentDelay = self->maxDelay;
      // The longer delay counts from the next restart; the running timer is only raised to the
      // gap. With a gap of 30 s, 12 s left becomes 30 and 80 s left stays 80. The flag drops too,
      // or an interstitial already due could follow the video at once.
      self->nowTimer = std::max(self->nowTimer, self->interstitialAndRewardDelay);
      canShowInterstitial = false;
    }
    return;
  }
  if (type == TypeAds::Interstitial) self->nowTimer = self->currentDelay;
}

void AdsBehaviour::ResetTimer() {
  if (!current) return;
  RecalculateDelay(TypeAds::Interstitial);
  canShowInterstitial = false;
}

namespace {
// The listener's owner key.
const char rewardWatchedListener = 0;
}  // namespace

void AdsBehaviour::Listen() {
  // The constant's address serves as the owner key, since a static function has no object to
  // register under.
  PlayerVideoAdsDataWrapper::RewardWatchedEvent.remove_all_of(&rewardWatchedListener);
  PlayerVideoAdsDataWrapper::RewardWatchedEvent.add(&rewardWatchedListener, &AdsBehaviour::RewardWatchedHandler);
}

void AdsBehaviour::RewardWatchedHandler() { RecalculateDelay(TypeAds::Reward); }

void AdsBehaviour::on_destroy() {
  // A component already replaced by a newer Init must not wipe its successor's state.
  if (current == this) {
    current = nullptr;
    canShowInterstitial = false;
  }
}
