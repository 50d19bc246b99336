/*
 * Shows an interstitial from the first ready network in a fixed queue and counts it. SetUp has to
 * run first, since loading, checking and showing work only on the networks it put in the map. The
 * map is sorted by enum value, so the choice of network to show walks the queue instead.
 */
#include "services/ads/QorvexaInterstitialWrapper.h"

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "services/ads/AdsEvents.h"
#include "services/ads/INetworkInterstitial.h"
#include "services/ads/NetworksFactory.h"

void QorvexaInterstitialWrapper::SetUp() {
  for (AdNetwork network : networksQueue) {
    // Lets SetUp run again without a second init of the same network.
    if (networkWrappers.contains(network)) continue;
    NetworkSingleton* shared = NetworksFactory::GetWrapperFor(network);
    shared->GetInterstitial()->OnInitInterstitial();
    networkWrappers.emplace(network, shared);
  }
}

bool QorvexaInterstitialWrapper::IsLoaded() {
  for (auto& [network, shared] : networkWrappers)
    if (shared->GetInterstitial()->IsInterstitialReady()) return true;
  return false;
}

void QorvexaInterstitialWrapper::Load() {
  for (AdNetwork network : networksQueue)
    if (auto found = networkWrappers.find(network); found != networkWrappers.end())
      found->second->GetInterstitial()->OnBeginLoadInterstitial();
}

void QorvexaInterstitialWrapper::Show() {
  if (!IsLoaded()) return;
  for (AdNetwork network : networksQueue) {
    auto found = networkWrappers.find(network);
    if (found == networkWrappers.end()) continue;
    INetworkInterstitial* interstitial = found->second->GetInterstitial();
    // A network that isn't ready is passed over, so the second serves only when the first has
    // nothing.
    if (!interstitial->IsInterstitialReady()) continue;
    engine::Log::infof("Show {} interstitial", AdNetworkName(network));
    interstitial->ShowInterstitial();
    engine::Log::infof("Interstitial network: {}", AdNetworkName(network));
    Book(network);
    return;
  }
}

void QorvexaInterstitialWrapper::Book(AdNetwork network) {
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  // The maker's own network has its own counter and returns early, so it raises neither the
  // booking event nor the daily count.
  if (network == AdNetwork::QorvexaAds) {
    if (statistics) ++statistics->GetData().ValueOfWatchedInterstitialQorvexa;
    return;
  }
  AdsEvents::InterstitialBookedEvent.invoke();
  if (!statistics) return;
  ++statistics->GetData().ValueOfWatchedInterstitial;
  ++statistics->GetData().InterstitialADWatchedDaily;
}
