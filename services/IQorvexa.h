#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine

// The ads and analytics plugin contract. Every caller asks QorvexaLocator::getPlugin() for it each time.
class IQorvexa {
 public:
  virtual ~IQorvexa() = default;
  virtual engine::GameObject* GetGameObject() const = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  virtual bool IsRewardedVideoShowing() const = 0;
  // The consent answer the plugin was made with.
  virtual bool CanShowPersonalizedAds() const { return false; }
  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;
  // Interstitials end for the run.
  virtual void DisableAds() {}
  // A loaded interstitial; unforced only once the plugin's minimal delay since the last one has passed.
  virtual void ShowInterstitial(bool hardShow) = 0;
  // onWatchCompleted when the player earned the reward, onClose when the video closed; either may be empty.
  // Nothing is called back when no video is loaded or another one is on screen.
  virtual void ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) = 0;
  // Fills the icon and the label with a native ad; the action to run on a tap, or empty.
  virtual std::function<void()> ShowNativeOn(engine::ui::Image* icon, engine::Text* label) {
    (void)icon;
    (void)label;
    return {};
  }
  // Runs the callback once after `delay` seconds of game time, on the main thread.
  virtual void ExecuteWithDelay(float delay, std::function<void()> callback) {
    (void)delay;
    (void)callback;
  }
  // An event of one to five texts for the maker's native library; nothing happens while there is none.
  virtual void SendEvent(const std::vector<std::string>& values) { (void)values; }
};
