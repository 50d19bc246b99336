/*
 * Drives one interstitial and one rewarded unit of the mediation SDK and books what impressions
 * earn. For either format the init call reads the unit id and must come before the begin-load
 * call, which subscribes to the SDK's reports and starts the first load. From then on the reports
 * move the loading and loaded flags: a loaded ad raises one and drops the other, while a failure,
 * an expiry or the end of a show leads back to the load method. The SDK's events are shared by its
 * units, so the load, close and reward handlers compare the unit first.
 */
#include "services/ads/MediationNetwork.h"

#include <algorithm>
#include <cctype>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "services/QorvexaLocator.h"
#include "services/ads/IMediationSdk.h"
#include "services/ads/QorvexaIDChecker.h"
#include "services/analytics/AttributionController.h"

namespace {
constexpr const char* ClassName = "MediationNetwork";
}  // namespace

// Resets all ten subscriptions, so later SDK reports don't reach this object even while someone
// still holds a shared pointer to it.
void MediationNetwork::Unsubscribe() {
  for (engine::Subscription* s :
       {&impression, &interstitialFailed, &interstitialLoaded, &interstitialExpired, &interstitialDismissed,
        &rewardedFailed, &rewardedLoaded, &rewardedExpired, &rewardedClosed, &rewardedReceived})
    s->reset();
}

void MediationNetwork::OnInitInterstitial() {
  // Rewarded impressions are booked through this subscription too, as OnInitRewarded makes none,
  // so it must not depend on the interstitial unit being enabled.
  impression = MediationSdk::ImpressionEvent.subscribe(&MediationNetwork::OnImpression);
  interstitialAdUnit = QorvexaIDChecker::GetTokenByType(TokenType::Mediation_interstitial);
  isInterstitialEnabled = !interstitialAdUnit.empty();
  isInterstitialLoading = false;
  if (IMediationSdk* sdk = MediationSdk::Get(); sdk && isInterstitialEnabled) sdk->LoadAdapters(interstitialAdUnit);
}

void MediationNetwork::OnBeginLoadInterstitial() {
  if (!isInterstitialEnabled) return;
  // The handlers are in place before LoadInterstitial runs below, because an SDK may answer a load
  // at once, as AdNetworkSdkAdapter does, and that report would be missed.
  interstitialFailed =
      MediationSdk::InterstitialFailedEvent.subscribe([this](const std::string& unit, const std::string& error) {
        if (unit != interstitialAdUnit) return;
        // Has to drop before the retry, or LoadInterstitial would return at its first check.
        isInterstitialLoading = false;
        RetryLater(&MediationNetwork::LoadInterstitial);
        engine::Log::infof("{} interstitial ads failed to load... {}", ClassName, error);
      });
  interstitialLoaded = MediationSdk::InterstitialLoadedEvent.subscribe([this](const std::string& unit) {
    if (unit != interstitialAdUnit) return;
    isInterstitialLoaded = true;
    isInterstitialLoading = false;
  });
  interstitialExpired = MediationSdk::InterstitialExpiredEvent.subscribe([this](const std::string& unit) {
    if (unit == interstitialAdUnit) LoadInterstitial();
  });
  interstitialDismissed = MediationSdk::InterstitialDismissedEvent.subscribe([this](const std::string& unit) {
    if (unit == interstitialAdUnit) LoadInterstitial();
  });
  LoadInterstitial();
}

void MediationNetwork::LoadInterstitial() {
  if (isInterstitialLoading) return;
  // Both flags change before the SDK is called, since the loaded report may arrive inside that
  // call. Set afterwards, they would overwrite the answer and leave the unit loading.
  isInterstitialLoading = true;
  isInterstitialLoaded = false;
  if (IMediationSdk* sdk = MediationSdk::Get()) sdk->LoadInterstitial(interstitialAdUnit);
}

void MediationNetwork::ShowInterstitial() {
  if (IMediationSdk* sdk = MediationSdk::Get()) sdk->ShowInterstitial(interstitialAdUnit);
}

void MediationNetwork::OnInitRewarded(std::function<void()> complete, std::function<void()> close) {
  onComplete = std::move(complete);
  onClose = std::move(close);
  rewardedAdUnit = QorvexaIDChecker::GetTokenByType(TokenType::Mediation_rewarded);
  isRewardedEnabled = !rewardedAdUnit.empty();
  isRewardedLoading = false;
  if (IMediationSdk* sdk = MediationSdk::Get(); sdk && isRewardedEnabled) sdk->LoadAdapters(rewardedAdUnit);
}

void MediationNetwork::OnBeginLoadRewarded() {
  if (!isRewardedEnabled) return;
  rewardedFailed =
      MediationSdk::RewardedFailedEvent.subscribe([this](const std::string& unit, const std::string& error) {
        if (unit != rewardedAdUnit) return;
        isRewardedLoading = false;
        RetryLater(&MediationNetwork::LoadRewarded);
        engine::Log::infof("{} rewarded ads failed to load... {}", ClassName, error);
      });
  rewardedLoaded = MediationSdk::RewardedLoadedEvent.subscribe([this](const std::string& unit) {
    if (unit != rewardedAdUnit) return;
    isRewardedLoaded = true;
    isRewardedLoading = false;
  });
  rewardedExpired = MediationSdk::RewardedExpiredEvent.subscribe([this](const std::string& unit) {
    if (unit == rewardedAdUnit) LoadRewarded();
  });
  rewardedClosed = MediationSdk::RewardedClosedEvent.subscribe([this](const std::string& unit) {
    if (unit != rewardedAdUnit) return;
    // The close callback runs while the loaded flag still stands; LoadRewarded then clears it and
    // asks for the next video.
    if (onClose) onClose();
    LoadRewarded();
  });
  rewardedReceived =
      MediationSdk::RewardedReceivedRewardEvent.subscribe([this](const std::string& unit, const std::string&, int) {
        if (unit != rewardedAdUnit) return;
        engine::Log::infof("{} rewarded shown...", ClassName);
        if (onComplete) onComplete();
      });
  LoadRewarded();
}

void MediationNetwork::LoadRewarded() {
  if (isRewardedLoading) return;
  isRewardedLoading = true;
  isRewardedLoaded = false;
  if (IMediationSdk* sdk = MediationSdk::Get()) sdk->LoadRewarded(rewardedAdUnit);
}

void MediationNetwork::ShowRewarded() {
  if (IMediationSdk* sdk = MediationSdk::Get()) sdk->ShowRewarded(rewardedAdUnit);
}

void MediationNetwork::RetryLater(void (MediationNetwork::*retry)()) {
  // Weak, so a waiting retry doesn't keep the network alive after NetworksFactory::Reset. It needs
  // an object owned by a shared_ptr, as the factory makes it.
  std::weak_ptr<MediationNetwork> self = weak_from_this();
  // Picks the loaded flag to test after the wait. If another load is still running by then, the
  // load method itself returns early.
  const bool interstitial = retry == &MediationNetwork::LoadInterstitial;
  QorvexaLocator::getPlugin()->ExecuteWithDelay(RetrySeconds, [self, retry, interstitial] {
    auto network = self.lock();
    if (!network) return;
    // A load that succeeded meanwhile needs no retry.
    if (interstitial ? network->isInterstitialLoaded : network->isRewardedLoaded) return;
    ((*network).*retry)();
  });
}

void MediationNetwork::OnImpression(const ImpressionData& impression) {
  // A missing revenue is skipped, while a revenue of zero goes through.
  if (!impression.PublisherRevenue) return;
  const double revenue = *impression.PublisherRevenue;
  // Without statistics the attribution is still told.
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  if (statistics) {
    statistics->GetData().RevenueDaily += revenue;
    statistics->GetData().RevenueOverall += revenue;
  }
  std::string format = impression.AdUnitFormat;
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::tolower(c); });
  // A format without "reward" in it, an empty one included, counts as interstitial. For example,
  // 0.02 with "REWARDED" becomes "rewarded" and adds 0.02 to RevenueDaily, RevenueOverall,
  // RewardedAdRevenue and RewardedAdRevenueDaily.
  if (format.find("reward") != std::string::npos) {
    AttributionController::TrackRevenue(impression.NetworkName, revenue, impression.Currency, "reward");
    if (statistics) {
      statistics->GetData().RewardedAdRevenue += revenue;
      statistics->GetData().RewardedAdRevenueDaily += revenue;
    }
  } else {
    AttributionController::TrackRevenue(impression.NetworkName, revenue, impression.Currency, "interstitial");
    if (statistics) {
      statistics->GetData().InterstitialAdRevenue += revenue;
      statistics->GetData().InterstitialAdRevenueDaily += revenue;
    }
  }
}
