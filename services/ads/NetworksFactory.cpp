/*
 * Makes each network object on first use, keeps it in a static pointer and hands it out by
 * AdNetwork value. The getters of NetworkSingleton are defined here as well, because a format that
 * a network answers with null is served by the factory's dummy, so they don't return null.
 */
#include "services/ads/NetworksFactory.h"

#include "services/ads/DummyNetwork.h"
#include "services/ads/MediationNetwork.h"
#include "services/ads/QorvexaNetwork.h"

INetworkInterstitial* NetworkSingleton::GetInterstitial() {
  if (auto* self = ServedInterstitial()) return self;
  return NetworksFactory::GetDummy()->ServedInterstitial();
}

INetworkRewarded* NetworkSingleton::GetRewarded() {
  if (auto* self = ServedRewarded()) return self;
  return NetworksFactory::GetDummy()->ServedRewarded();
}

INetworkNative* NetworkSingleton::GetNative() {
  if (auto* self = ServedNative()) return self;
  return NetworksFactory::GetDummy()->ServedNative();
}

NetworkSingleton* NetworksFactory::GetWrapperFor(AdNetwork network) {
  switch (network) {
    case AdNetwork::Mediation:
      return Mediation().get();
    case AdNetwork::QorvexaAds:
      return Qorvexa().get();
    default:
      // Any other value gets the dummy, so callers need no null check.
      return GetDummy();
  }
}

NetworkSingleton* NetworksFactory::GetDummy() {
  if (!dummy) dummy = std::make_shared<DummyNetwork>();
  return dummy.get();
}

std::shared_ptr<MediationNetwork> NetworksFactory::Mediation() {
  if (!mediation) mediation = std::make_shared<MediationNetwork>();
  return mediation;
}

std::shared_ptr<QorvexaNetwork> NetworksFactory::Qorvexa() {
  if (!qorvexa) qorvexa = std::make_shared<QorvexaNetwork>();
  return qorvexa;
}

void NetworksFactory::Reset() {
  // Called first because a caller may still share the object, which would otherwise go on hearing
  // the SDK.
  if (mediation) mediation->Unsubscribe();
  mediation.reset();
  qorvexa.reset();
  dummy.reset();
}
