#pragma once

#include <functional>
#include <utility>

// What the region-bubble indicator asks of the layers above the board: the rewarded videos and its popups. app/
// plugs the answers in (app::ConnectGameLayers); with nothing plugged in no video is loaded and nothing opens.
class RegionBubbleServices {
 public:
  using RewardAction = std::function<void(int region)>;

  struct Answers {
    std::function<bool()> IsRewardedVideoLoaded;
    // A free creature of the region for a video; the action releases it as a tap on a ready indicator would.
    std::function<void(int region, RewardAction rewardAction)> OpenFreeCreaturePopup;
    // The wait for the recharge, with the video skip when offered.
    std::function<void(int region, bool canSkipTime)> OpenInfoPopup;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsRewardedVideoLoaded() { return answers.IsRewardedVideoLoaded && answers.IsRewardedVideoLoaded(); }
  static void OpenFreeCreaturePopup(int region, RewardAction rewardAction) {
    if (answers.OpenFreeCreaturePopup) answers.OpenFreeCreaturePopup(region, std::move(rewardAction));
  }
  static void OpenInfoPopup(int region, bool canSkipTime) {
    if (answers.OpenInfoPopup) answers.OpenInfoPopup(region, canSkipTime);
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
