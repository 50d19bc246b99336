#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

// One line of a rewards list: its picture and its amount ("+1").
struct RewardItem {
  std::optional<engine::Sprite> RewardSprite;
  std::string CountText;

  RewardItem() = default;
  RewardItem(std::optional<engine::Sprite> sprite, std::string text)
      : RewardSprite(std::move(sprite)), CountText(std::move(text)) {}
};
