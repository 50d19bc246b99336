#pragma once

#include <functional>

// A network's rewarded side. Its reward and close reports may come from any thread.
class INetworkRewarded {
 public:
  virtual ~INetworkRewarded() = default;
  virtual void OnInitRewarded(std::function<void()> onComplete, std::function<void()> onClose) = 0;
  virtual void OnBeginLoadRewarded() = 0;
  virtual bool IsRewardedReady() = 0;
  virtual void ShowRewarded() = 0;
  virtual bool IsRewardedEnabled() = 0;
};
