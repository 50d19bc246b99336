#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Rewards {

// One reward line of a reward popup: its picture and "+amount", green with its mark when boosted. Not the store
// loot box's line of the same name.
class RewardItem : public engine::Component {
  ENGINE_COMPONENT(RewardItem, "GUIScripts.Popups.Rewards.RewardItem")

 public:
  static constexpr engine::Color BoostColor{0, 1, 0, 1};

  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardCount;
  // Optional: marks a boosted reward.
  engine::Handle<engine::GameObject> boostContainer;

  void SetValues(std::optional<engine::Sprite> sprite, double count);
  // The text as given; colour and boost mark stay as they are.
  void SetValues(std::optional<engine::Sprite> sprite, const std::string& count);
  void SetBoostValues(std::optional<engine::Sprite> sprite, double count);
};

}  // namespace Rewards
