#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

// The event tab's way to the season's reward: a bar, five lit steps and the reward planet.
class LeaderboardRewardsContainer : public engine::Component {
  ENGINE_COMPONENT(LeaderboardRewardsContainer, "LeaderboardRewardsContainer")

 public:
  std::vector<engine::Handle<engine::ui::Image>> rewardIndicators;
  engine::Handle<engine::Slider> progressbar;
  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetText;
  // 0 a step still ahead, 1 a step passed (art names).
  std::array<const char*, 2> rewardIndicatorSprites{"ui/badges/dot", "ui/badges/star"};

  // A world's short season counts its bar against its smaller score. Throws std::logic_error for a world it does
  // not know.
  void SetData(int64_t score, TypeGameEvent typeEvent);
  static int32_t RewardPlanetOf(TypeGameEvent typeEvent);
};
