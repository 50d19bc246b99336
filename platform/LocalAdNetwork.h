#pragma once

#include <functional>
#include <string>

#include "services/ads/IAdNetwork.h"

namespace platform {

// The stand-in of the ad mediation network. An ad is a window overlay with a countdown over the whole game:
// the player watches it to the end (a rewarded video then pays) or closes it at any time. Settings:
// "adsOutcome" picks what happens to every ad: "show" (the overlay, the default), "watch" (watched to the end
// at once), "close" (closed at once), "none" (no ad is ever loaded); "adsSeconds" is the countdown (5).
// Headless runs show the same overlay, so an input script closes it by tapping its close button.
class LocalAdNetwork : public IAdNetwork {
 public:
  static LocalAdNetwork& instance();

  bool IsInterstitialReady() const override;
  bool IsRewardedReady() const override;
  bool ShowInterstitial(std::function<void()> onClosed) override;
  bool ShowRewarded(std::function<void()> onRewarded, std::function<void()> onClosed) override;

  // An ad is on screen now.
  bool IsShowing() const;
  int InterstitialsShown() const { return interstitialsShown; }
  int RewardedShown() const { return rewardedShown; }

 private:
  bool Show(bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed);
  static std::string Outcome();

  int interstitialsShown = 0;
  int rewardedShown = 0;
};

}  // namespace platform
