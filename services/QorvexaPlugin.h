#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "services/IQorvexa.h"
#include "services/ads/IAdNetwork.h"

// The plugin kept across scenes: interstitials with a minimal delay between unforced ones, one rewarded video
// at a time, and the network's reports run on the main thread in the frame after they came.
class QorvexaPlugin : public engine::Component, public IQorvexa {
  ENGINE_COMPONENT(QorvexaPlugin, "Qorvexa.QorvexaPlugin")

 public:
  // Game seconds between two unforced interstitials.
  float InterstitialMinimalDelay = 5;

  // Null: no network, nothing is ever loaded.
  static void SetNetwork(IAdNetwork* plugged) { network = plugged; }
  static IAdNetwork* GetNetwork() { return network; }

  bool IsInitialized() const override { return initialized; }
  void Init() override { initialized = true; }
  engine::GameObject* GetGameObject() const override { return game_object(); }
  void SendEvent(const std::vector<std::string>& values) override {
    if (nativeSendEvent) nativeSendEvent(values);
  }

  // The maker's native library's event call; app/ plugs its stand-in in. Empty: events go nowhere.
  static void SetNativeSendEvent(std::function<void(const std::vector<std::string>&)> plugged) {
    nativeSendEvent = std::move(plugged);
  }

  bool IsInterstitialLoaded() const override;
  bool IsRewardedVideoLoaded() const override;
  bool IsRewardedVideoShowing() const override { return rewardedShowing; }
  void ShowInterstitial(bool hardShow) override;
  void ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) override;

  void update() override;

 private:
  void Enqueue(std::function<void()> callback);

  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IAdNetwork* network = nullptr;
  bool initialized = false;
  bool rewardedShowing = false;
  double lastTimeInterstitialShown = 0;
  std::mutex callbacksLock;
  std::deque<std::function<void()>> callbacks;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<void(const std::vector<std::string>&)> nativeSendEvent;
};
