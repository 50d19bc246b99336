#pragma once

class INetworkInterstitial;
class INetworkRewarded;
class INetworkNative;

// One shared object per ad network; seen through a format's contract, a network that does not serve the format
// answers as the dummy network.
class NetworkSingleton {
 public:
  virtual ~NetworkSingleton() = default;
  INetworkInterstitial* GetInterstitial();
  INetworkRewarded* GetRewarded();
  INetworkNative* GetNative();
};
