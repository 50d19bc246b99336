#pragma once

#include <optional>
#include <vector>

#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// The diamond reward of a collection cell: collected, its picture lifts out of the cell and flies off.
class RewardIcon : public engine::Component {
  ENGINE_COMPONENT(RewardIcon, "GuiScripts.RewardIcon")

 public:
  static constexpr engine::Vector2 FlyTo{170, 750};

  // By money type minus 1 (Coin, Diamond).
  std::vector<std::optional<engine::Sprite>> iconSprites;
  engine::Handle<engine::RectTransform> reward;

  void SetType(TypeMoney type);
  void Collect(engine::Canvas& rewardCanvas);
};
