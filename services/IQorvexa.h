#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The ads and analytics plugin contract.
class IQorvexa {
 public:
  virtual ~IQorvexa() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
  virtual engine::GameObject* GetGameObject() const = 0;

  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  virtual bool IsRewardedVideoShowing() const = 0;
  // A loaded interstitial; unforced only once the plugin's minimal delay since the last one has passed.
  virtual void ShowInterstitial(bool hardShow) = 0;
  // onWatchCompleted when the player earned the reward, onClose when the video closed; either may be empty.
  virtual void ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) = 0;
  // An event of one to five texts for the maker's native library; nothing happens while there is none.
  virtual void SendEvent(const std::vector<std::string>& values) { (void)values; }
};
