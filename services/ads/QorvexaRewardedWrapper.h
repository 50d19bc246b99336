#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "services/ads/AdNetwork.h"
#include "services/ads/NetworkSingleton.h"

// The rewarded format: its network queue, the callbacks of the current show, and the reports of the networks
// waiting to run on the main thread. The reports may come from any thread; they only queue a callback and end
// the show, under the queue's lock.
class QorvexaRewardedWrapper : public std::enable_shared_from_this<QorvexaRewardedWrapper> {
 public:
  // Sets up the networks of the queue; the wrapper must be owned by a shared_ptr.
  void SetUp();
  bool IsLoaded();
  void Load();
  // Stores the show's callbacks, then tries the networks in order; false when none took the show.
  bool Show(std::function<void()> complete, std::function<void()> close);

  bool IsShowing() const;
  // True also stamps the start of the show (unscaled seconds).
  void SetShowing(bool showing);
  double LastTimeVideoStarted() const { return lastTimeVideoStarted; }

  // Runs the queued callbacks in arrival order until none is left (one queued meanwhile runs too).
  void Drain();

  // The networks' reports.
  void OnReward();
  void OnClosed();

  const std::vector<AdNetwork> networksQueue{AdNetwork::Mediation};
  std::map<AdNetwork, NetworkSingleton*> networkWrappers;

 private:
  std::function<void()> onComplete;
  std::function<void()> onClose;
  std::deque<std::function<void()>> callbacks;
  mutable std::recursive_mutex lock;
  bool isShowing = false;
  double lastTimeVideoStarted = 0;
};
