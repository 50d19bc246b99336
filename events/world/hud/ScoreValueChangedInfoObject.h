#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "events/framework/IResourceValueChangedInfoObject.h"
#include "kit/widgets/MoneyChangingInfo.h"

// One "+" score text under a world's score panel: it sinks 50 units and fades out over a second, then hides, which
// gives it back to its pool.
class ScoreValueChangedInfoObject : public MoneyChangingInfo, public IResourceValueChangedInfoObject {
  ENGINE_COMPONENT(ScoreValueChangedInfoObject, "GameEventSystem.ScoreValueChangedInfoObject")

 public:
  static constexpr const char* TemplatePath = "events/hud/ScoreValueChangedInfoObject";
  static constexpr float MoveTo = -50;
  static constexpr float AnimationTime = 1;

  static void RegisterTemplate();

  bool IsActive() const override { return game_object()->active_self(); }
  void SetScoreValueText(const std::string& text) override { SetMoneyValueText(text); }
  void StartAnimation() override;
  void StopAnimation() override;

 private:
  engine::Tween move;
  engine::Tween fade;
};
