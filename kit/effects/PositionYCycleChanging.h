#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/LoopType.h"

// Bobs its object up and down by `range` around where it stands.
class PositionYCycleChanging : public engine::Component {
  ENGINE_COMPONENT(PositionYCycleChanging, "GuiScripts.PositionYCycleChanging")

 public:
  float range = 10;
  float time = 1;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Vector3 baseLocalPosition{0, 0, 0};

  void start() override;
  void on_destroy() override;
};
