#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace AsteroidMinigame {

enum class RewardType { Coin = 0, Diamond = 1, Time = 2 };

// What a burst asteroid paid, popping up over the place it burst.
class RewardObject : public engine::Component {
  ENGINE_COMPONENT(RewardObject, "AsteroidMinigame.RewardObject")

 public:
  static constexpr float LiftAbove = 40;
  // From the start of the pop-up.
  static constexpr float ShrinkAfter = 0.7f;

  // Indexed by RewardType.
  std::vector<std::optional<engine::Sprite>> rewardSprites;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;

  void Initialize();
  void SetReward(RewardType type, double amount);
  // Grows in over the asteroid, waits, shrinks away and goes inactive.
  void Animate(engine::RectTransform& asteroid);
  bool IsActive() const;

 private:
  engine::Handle<engine::RectTransform> rect;
  engine::Sequence animation;
};

}  // namespace AsteroidMinigame
