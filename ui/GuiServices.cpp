/*
 * Requests a paced interstitial only when every condition allows it; without loaded player
 * resources, no-ads counts as not owned.
 */
#include "ui/GuiServices.h"

#include "core/PlayerData.h"
#include "core/TutorialState.h"

bool GuiServices::TryShowPacedInterstitial() {
  const bool noAds = PlayerData::DataResources && PlayerData::DataResources->NoAds();
  if (!IsInterstitialLoaded() || TutorialState::IsTutorialActive() || !CanShowInterstitial() || noAds) return false;
  ShowInterstitial(false);
  return true;
}
