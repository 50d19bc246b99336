#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/ads/INetworkInterstitial.h"
#include "services/ads/INetworkRewarded.h"
#include "services/ads/ImpressionData.h"
#include "services/ads/NetworkSingleton.h"

// The mediation SDK's network: one interstitial and one rewarded unit, each idle, loading or loaded. A failed
// load tries again 30 s later; a dismissed, closed or expired ad loads the next. Every impression's revenue is
// booked in the statistics and told to the attribution.
class MediationNetwork : public NetworkSingleton,
                         public INetworkInterstitial,
                         public INetworkRewarded,
                         public std::enable_shared_from_this<MediationNetwork> {
 public:
  static constexpr float RetrySeconds = 30;

  void OnInitInterstitial() override;
  void OnBeginLoadInterstitial() override;
  bool IsInterstitialReady() override { return isInterstitialLoaded; }
  void ShowInterstitial() override;
  bool IsInterstitialEnabled() override { return isInterstitialEnabled; }

  void OnInitRewarded(std::function<void()> onComplete, std::function<void()> onClose) override;
  void OnBeginLoadRewarded() override;
  bool IsRewardedReady() override { return isRewardedLoaded; }
  void ShowRewarded() override;
  bool IsRewardedEnabled() override { return isRewardedEnabled; }

  bool IsInterstitialLoading() const { return isInterstitialLoading; }
  bool IsRewardedLoading() const { return isRewardedLoading; }

  // Books one impression (any format); nothing without a revenue.
  static void OnImpression(const ImpressionData& impression);
  void Unsubscribe();

 private:
  void LoadInterstitial();
  void LoadRewarded();
  // Runs `retry` after 30 s of game time, unless this network is gone by then.
  void RetryLater(void (MediationNetwork::*retry)());

  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  bool isInterstitialEnabled = false;
  bool isRewardedEnabled = false;
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
  bool isInterstitialLoading = false;
  bool isRewardedLoading = false;
  std::function<void()> onComplete;
  std::function<void()> onClose;
  // Each set again when its load begins; all end with Unsubscribe or with this network.
  engine::Subscription impression, interstitialFailed, interstitialLoaded, interstitialExpired, interstitialDismissed,
      rewardedFailed, rewardedLoaded, rewardedExpired, rewardedClosed, rewardedReceived;

 protected:
  INetworkInterstitial* ServedInterstitial() override { return this; }
  INetworkRewarded* ServedRewarded() override { return this; }
};
