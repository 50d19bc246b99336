/*
 * Raises the event for a paced interstitial once its checks pass.
 */
#include "kit/GuiServices.h"

#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "kit/GuiEvents.h"

bool GuiServices::TryShowPacedInterstitial() {
  // While DataResources is null, the removal of ads counts as not bought.
  const bool noAds = PlayerData::DataResources && PlayerData::DataResources->NoAds();
  if (!IsInterstitialLoaded() || TutorialState::IsTutorialActive() || !CanShowInterstitial() || noAds) return false;
  GuiEvents::InterstitialDueEvent.invoke(false);
  return true;
}
