/*
 * Compares the object each network returns for interstitial, rewarded and native ads with the
 * network itself or the factory's shared dummy.
 */
#include <gtest/gtest.h>

#include "services/ads/DummyNetwork.h"
#include "services/ads/MediationNetwork.h"
#include "services/ads/NetworksFactory.h"
#include "services/ads/QorvexaNetwork.h"

// Each network answers for the formats it serves itself and hands the others to the dummy network.
TEST(NetworkFormatsTest, ANetworkServesItsOwnFormatsAndTheDummyTheRest) {
  NetworksFactory::Reset();
  // The cast back to the concrete class lets the same object be compared through its three format
  // interfaces.
  auto* dummy = static_cast<DummyNetwork*>(NetworksFactory::GetDummy());
  MediationNetwork* mediation = NetworksFactory::Mediation().get();
  QorvexaNetwork* qorvexa = NetworksFactory::Qorvexa().get();

  // The cast on the right matters: a class with several bases can hold each at its own address, so
  // both sides must be the same interface pointer.
  EXPECT_EQ(mediation->GetInterstitial(), static_cast<INetworkInterstitial*>(mediation));
  EXPECT_EQ(mediation->GetRewarded(), static_cast<INetworkRewarded*>(mediation));
  EXPECT_EQ(mediation->GetNative(), static_cast<INetworkNative*>(dummy));

  EXPECT_EQ(qorvexa->GetInterstitial(), static_cast<INetworkInterstitial*>(qorvexa));
  EXPECT_EQ(qorvexa->GetRewarded(), static_cast<INetworkRewarded*>(dummy));
  EXPECT_EQ(qorvexa->GetNative(), static_cast<INetworkNative*>(qorvexa));

  EXPECT_EQ(dummy->GetInterstitial(), static_cast<INetworkInterstitial*>(dummy));
  EXPECT_EQ(dummy->GetRewarded(), static_cast<INetworkRewarded*>(dummy));
  EXPECT_EQ(dummy->GetNative(), static_cast<INetworkNative*>(dummy));
  NetworksFactory::Reset();
}
