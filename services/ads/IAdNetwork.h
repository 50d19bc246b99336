#pragma once

#include <functional>

// The ad network behind the plugin. The local stand-in lives in platform/; app/ plugs it in. Its reports may
// come from any thread: the plugin runs the game's callbacks on the main thread.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedReady() const = 0;
  // False when the network did not take the show.
  virtual bool ShowInterstitial(std::function<void()> onClosed) = 0;
  virtual bool ShowRewarded(std::function<void()> onRewarded, std::function<void()> onClosed) = 0;
};
