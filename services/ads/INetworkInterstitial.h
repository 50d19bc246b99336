/*
 * Contract for setting up, loading, polling and showing an interstitial; it takes no callback for
 * the close.
 */
#pragma once

// A network's interstitial side.
class INetworkInterstitial {
 public:
  virtual ~INetworkInterstitial() = default;
  virtual void OnInitInterstitial() = 0;
  virtual void OnBeginLoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialEnabled() = 0;
};
