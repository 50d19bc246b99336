#pragma once

#include "engine/core/Transform.h"
#include "kit/widgets/MoneyChangingInfo.h"

// The coins the money box paid: the notice slides down to -50 and fades out over 2 s, then removes itself.
class CoinsFromMoneyBoxInfo : public MoneyChangingInfo {
  ENGINE_COMPONENT(CoinsFromMoneyBoxInfo, "GuiScripts.CoinsFromMoneyBoxInfo")

 public:
  static constexpr float MoveTo = -50;
  static constexpr float AnimationTime = 2;
  static constexpr float RemoveDelay = 0.1f;

  void StartAnimation() override;

  // A notice as the top bar's template makes it, under parent.
  static CoinsFromMoneyBoxInfo* Create(engine::Transform* parent);
};
