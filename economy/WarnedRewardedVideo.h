#pragma once

#include <functional>

#include "core/data/TypeAdWarning.h"

// A rewarded video of a placement that warns the first time: the warning popup asks first unless the player has
// seen it already. While it runs PlayerData::IsRewardShowing is set; success and cancel both clear it, and success
// records the warning as seen and counts the ad before `onSuccess` runs.
class WarnedRewardedVideo {
 public:
  static void Show(TypeAdWarning placement, std::function<void()> onSuccess);
};
