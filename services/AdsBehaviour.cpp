#include "services/AdsBehaviour.h"

#include "core/PlayerData.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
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
  currentDelay = engine::RemoteSettings::instance().get_float("standartInterstitialDelay", 120);
  nowTimer = currentDelay;
  // A player past the fifth creature of the first planet sees interstitials regularly.
  if (PlayerVideoAdsDataWrapper* videoAds = PlayerData::DataVideoAds.get();
      videoAds && !videoAds->SeenInterstitialNormaly())
    if (PlayerData::DataPlanets)
      if (PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanet(0);
          first && first->PlanetProgressData->GetNumberOpenedCreatures() > 5)
        videoAds->SetSeenInterstitialNormaly(true);
}

void AdsBehaviour::fixed_update() {
  PlayerVideoAdsDataWrapper* videoAds = PlayerData::DataVideoAds.get();
  if (!videoAds || !videoAds->SeenInterstitialNormaly()) {
    nowTimer = currentDelay;
    return;
  }
  if (nowTimer <= 0) return;
  nowTimer -= engine::Time::fixed_delta_time();
  if (nowTimer <= 0) {
    nowTimer = 0;
    canShowInterstitial = true;
  }
}

void AdsBehaviour::ResetTimer() {
  if (current) current->nowTimer = current->currentDelay;
  canShowInterstitial = false;
}

void AdsBehaviour::on_destroy() {
  if (current == this) current = nullptr;
}
