#include "services/QorvexaPlugin.h"

#include <utility>

#include "core/PlayerData.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/AdsBehaviour.h"

bool QorvexaPlugin::IsInterstitialLoaded() const { return initialized && network && network->IsInterstitialReady(); }

bool QorvexaPlugin::IsRewardedVideoLoaded() const { return initialized && network && network->IsRewardedReady(); }

void QorvexaPlugin::ShowInterstitial(bool hardShow) {
  const double now = engine::Time::time();
  const bool delayPassed =
      hardShow || lastTimeInterstitialShown < 0.5f || lastTimeInterstitialShown < now - InterstitialMinimalDelay;
  if (!delayPassed || !IsInterstitialLoaded()) return;
  network->ShowInterstitial([] {});
  // A forced show moves neither the minimal delay nor the pacing.
  if (hardShow) return;
  lastTimeInterstitialShown = now;
  AdsBehaviour::ResetTimer();
}

void QorvexaPlugin::ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) {
  if (!IsRewardedVideoLoaded()) return;
  if (rewardedShowing) {
    engine::Log::info("Already showing!");
    return;
  }
  engine::Handle<QorvexaPlugin> self(this);
  auto completed = [onWatchCompleted = std::move(onWatchCompleted)] {
    // The plugin's own bookkeeping comes before the placement's reward.
    if (PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get()) {
      ++statistics->GetData().ValueOfWatchedReward;
      statistics->GetData().LastSessionsAdsCount += 1.0;
    }
    if (onWatchCompleted) onWatchCompleted();
  };
  const bool taken = network->ShowRewarded(
      [self, completed] {
        if (!self) return;
        self->Enqueue([self, completed] {
          if (self) self->rewardedShowing = false;
          completed();
        });
      },
      [self, onClose = std::move(onClose)] {
        if (!self) return;
        self->Enqueue([self, onClose] {
          if (self) self->rewardedShowing = false;
          if (onClose) onClose();
        });
      });
  rewardedShowing = taken;
}

void QorvexaPlugin::Enqueue(std::function<void()> callback) {
  std::lock_guard lock(callbacksLock);
  callbacks.push_back(std::move(callback));
}

void QorvexaPlugin::update() {
  // Taken out one at a time, so a callback may enqueue another for the same drain.
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(callbacksLock);
      if (callbacks.empty()) return;
      next = std::move(callbacks.front());
      callbacks.pop_front();
    }
    next();
  }
}
