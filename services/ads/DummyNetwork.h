/*
 * Answers all three ad formats with nothing, so callers can use a network without asking first
 * whether it exists. NetworkSingleton falls back to it for a format that a network does not serve.
 */
#pragma once

#include "services/ads/INetworkInterstitial.h"
#include "services/ads/INetworkNative.h"
#include "services/ads/INetworkRewarded.h"
#include "services/ads/NetworkSingleton.h"

// Stands for every network this build does not carry: never ready, never enabled, shows nothing.
class DummyNetwork : public NetworkSingleton,
                     public INetworkInterstitial,
                     public INetworkRewarded,
                     public INetworkNative {
 public:
  void OnInitInterstitial() override {}
  void OnBeginLoadInterstitial() override {}
  bool IsInterstitialReady() override { return false; }
  void ShowInterstitial() override {}
  bool IsInterstitialEnabled() override { return false; }

  // Both callbacks are dropped, so neither a reward nor a close is ever reported.
  void OnInitRewarded(std::function<void()>, std::function<void()>) override {}
  void OnBeginLoadRewarded() override {}
  bool IsRewardedReady() override { return false; }
  void ShowRewarded() override {}
  bool IsRewardedEnabled() override { return false; }

  void OnInitNative() override {}
  void LoadNative() override {}
  bool IsSupported() override { return false; }
  void OnUpdateNative() override {}
  bool IsNativeLoaded() override { return false; }
  // The returned function is empty; calling it would throw, so test it first.
  std::function<void()> ShowNative(engine::ui::Image*, engine::Text*) override { return {}; }

 protected:
  // None of these three may return null: the fallback in NetworkSingleton hands their result on
  // unchecked.
  INetworkInterstitial* ServedInterstitial() override { return this; }
  INetworkRewarded* ServedRewarded() override { return this; }
  INetworkNative* ServedNative() override { return this; }
};
