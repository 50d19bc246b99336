#pragma once

#include <functional>
#include <utility>

// What the region-bubble indicator asks of the layers above the board: whether a rewarded video is loaded. app/
// plugs the answer in (app::ConnectGameLayers); with nothing plugged in no video is loaded. Its popups are asked
// for through BoardEvents.
class RegionBubbleServices {
 public:
  struct Answers {
    std::function<bool()> IsRewardedVideoLoaded;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsRewardedVideoLoaded() { return answers.IsRewardedVideoLoaded && answers.IsRewardedVideoLoaded(); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
