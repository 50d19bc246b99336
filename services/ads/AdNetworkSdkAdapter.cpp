/*
 * Lets one plugged network object stand in for the mediation SDK, turning its answers into the
 * SDK's events: a load reports loaded or failed at once, and a show reports its end.
 */
#include "services/ads/AdNetworkSdkAdapter.h"

namespace {
// ProcessState: wiring of tests; MediationSdk's own reset unplugs it.
AdNetworkSdkAdapter adapter;
}  // namespace

void AdNetworkSdkAdapter::Plug(IAdNetwork* plugged) {
  if (plugged) {
    // When a second network is plugged in, the adapter is already in place and must not be kept as
    // its own predecessor.
    if (MediationSdk::Get() != &adapter) adapter.before = MediationSdk::Get();
    adapter.network = plugged;
    MediationSdk::Set(&adapter);
    return;
  }
  // Puts the earlier SDK back only if the adapter is still in place.
  if (MediationSdk::Get() == &adapter) MediationSdk::Set(adapter.before);
  adapter.network = nullptr;
}

void AdNetworkSdkAdapter::LoadInterstitial(const std::string& unit) {
  if (network && network->IsInterstitialReady())
    MediationSdk::InterstitialLoadedEvent.invoke(unit);
  else
    MediationSdk::InterstitialFailedEvent.invoke(unit, "no fill");
}

void AdNetworkSdkAdapter::LoadRewarded(const std::string& unit) {
  if (network && network->IsRewardedReady())
    MediationSdk::RewardedLoadedEvent.invoke(unit);
  else
    MediationSdk::RewardedFailedEvent.invoke(unit, "no fill");
}

void AdNetworkSdkAdapter::ShowInterstitial(const std::string& unit) {
  const bool shown =
      network && network->ShowInterstitial([unit] { MediationSdk::InterstitialDismissedEvent.invoke(unit); });
  // A refused show counts as dismissed at once, so a waiting listener still hears an end.
  if (!shown) MediationSdk::InterstitialDismissedEvent.invoke(unit);
}

void AdNetworkSdkAdapter::ShowRewarded(const std::string& unit) {
  const bool shown =
      network && network->ShowRewarded([unit] { MediationSdk::RewardedReceivedRewardEvent.invoke(unit, "reward", 1); },
                                       [unit] { MediationSdk::RewardedClosedEvent.invoke(unit); });
  // A refused video closes without a reward event.
  if (!shown) MediationSdk::RewardedClosedEvent.invoke(unit);
}
