/*
 * Plays a rewarded video through the first ready network of the queue and turns the networks'
 * reports into callbacks. SetUp has to run first, because loading, readiness and showing go
 * through the map it fills. Show stores the callbacks and starts a network, OnReward and OnClosed
 * put the matching callback in a queue, and Drain runs it later.
 */
#include "services/ads/QorvexaRewardedWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/INetworkRewarded.h"
#include "services/ads/NetworksFactory.h"

void QorvexaRewardedWrapper::SetUp() {
  // The networks get a weak pointer, so their callbacks do not keep the wrapper alive, and a
  // report that comes after its end does nothing.
  std::weak_ptr<QorvexaRewardedWrapper> self = weak_from_this();
  for (AdNetwork network : networksQueue) {
    if (networkWrappers.contains(network)) continue;
    NetworkSingleton* shared = NetworksFactory::GetWrapperFor(network);
    shared->GetRewarded()->OnInitRewarded(
        [self] {
          if (auto wrapper = self.lock()) wrapper->OnReward();
        },
        [self] {
          if (auto wrapper = self.lock()) wrapper->OnClosed();
        });
    networkWrappers.emplace(network, shared);
  }
}

bool QorvexaRewardedWrapper::IsLoaded() {
  for (auto& [network, shared] : networkWrappers)
    if (shared->GetRewarded()->IsRewardedReady()) return true;
  return false;
}

void QorvexaRewardedWrapper::Load() {
  for (AdNetwork network : networksQueue)
    if (auto found = networkWrappers.find(network); found != networkWrappers.end())
      found->second->GetRewarded()->OnBeginLoadRewarded();
}

bool QorvexaRewardedWrapper::Show(std::function<void()> complete, std::function<void()> close) {
  {
    std::lock_guard guard(lock);
    onComplete = std::move(complete);
    onClose = std::move(close);
  }
  for (AdNetwork network : networksQueue) {
    engine::Log::infof("Try show {} rewarded", AdNetworkName(network));
    auto found = networkWrappers.find(network);
    if (found == networkWrappers.end()) continue;
    INetworkRewarded* rewarded = found->second->GetRewarded();
    if (!rewarded->IsRewardedReady()) continue;
    engine::Log::infof("Show {} rewarded", AdNetworkName(network));
    // Showing before the network is asked: a network that reports at once ends the show it started.
    SetShowing(true);
    rewarded->ShowRewarded();
    return true;
  }
  return false;
}

bool QorvexaRewardedWrapper::IsShowing() const {
  std::lock_guard guard(lock);
  return isShowing;
}

void QorvexaRewardedWrapper::SetShowing(bool showing) {
  std::lock_guard guard(lock);
  isShowing = showing;
  if (showing) lastTimeVideoStarted = engine::Time::unscaled_time();
}

void QorvexaRewardedWrapper::OnReward() {
  std::lock_guard guard(lock);
  if (!onComplete) return;
  // Copied, not moved: OnClosed still tests onComplete after a reward.
  callbacks.push_back(onComplete);
  isShowing = false;
}

void QorvexaRewardedWrapper::OnClosed() {
  std::lock_guard guard(lock);
  if (!onClose) return;
  // The close is queued only for a show that was given a completion.
  if (onComplete) callbacks.push_back(onClose);
  isShowing = false;
}

void QorvexaRewardedWrapper::Drain() {
  std::lock_guard guard(lock);
  while (!callbacks.empty()) {
    // Taken off the queue before it runs, so a callback may queue another. The lock is held during
    // the call and is recursive, so a callback may also call Show.
    std::function<void()> next = std::move(callbacks.front());
    callbacks.pop_front();
    if (next) next();
  }
}
