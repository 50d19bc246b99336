/*
 * Stands in for a mediation network in tests: requests from the game are only counted, and the
 * answers come when a test calls the report methods. Those raise the shared events of
 * MediationSdk, with the unit ids that the game's own id checker returns.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ads/IMediationSdk.h"
#include "services/ads/QorvexaIDChecker.h"

namespace adstest {

// A mediation SDK the test drives: it records what the game asks and reports only when told.
class FakeMediationSdk : public IMediationSdk {
 public:
  void Initialize(const std::string&, const std::vector<std::string>&) override {
    // Answers within the call, unlike the loads and shows, which stay open until the test reports
    // on them.
    MediationSdk::InitializedEvent.invoke();
  }
  void LoadAdapters(const std::string&) override {}
  void LoadInterstitial(const std::string&) override { ++interstitialLoads; }
  void LoadRewarded(const std::string&) override { ++rewardedLoads; }
  void ShowInterstitial(const std::string&) override { ++interstitialShows; }
  void ShowRewarded(const std::string&) override { ++rewardedShows; }

  static std::string Inter() { return QorvexaIDChecker::GetTokenByType(TokenType::Mediation_interstitial); }
  static std::string Rewarded() { return QorvexaIDChecker::GetTokenByType(TokenType::Mediation_rewarded); }

  // Reports both formats as loaded, whether or not a load was requested, so a test can make ads
  // ready at any point.
  void Loaded() {
    MediationSdk::InterstitialLoadedEvent.invoke(Inter());
    MediationSdk::RewardedLoadedEvent.invoke(Rewarded());
  }
  void Reward() { MediationSdk::RewardedReceivedRewardEvent.invoke(Rewarded(), "coins", 1); }
  void Closed() { MediationSdk::RewardedClosedEvent.invoke(Rewarded()); }
  void Dismissed() { MediationSdk::InterstitialDismissedEvent.invoke(Inter()); }

  int interstitialLoads = 0;
  int rewardedLoads = 0;
  int interstitialShows = 0;
  int rewardedShows = 0;
};

}  // namespace adstest
