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

 protected:
  // The formats this network serves, each as that format's contract; null for one it does not serve. The ads ask
  // every frame, so the answer comes from the class itself rather than from a cast.
  virtual INetworkInterstitial* ServedInterstitial() { return nullptr; }
  virtual INetworkRewarded* ServedRewarded() { return nullptr; }
  virtual INetworkNative* ServedNative() { return nullptr; }
};
