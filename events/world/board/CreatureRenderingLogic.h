#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// How a world creature or egg is drawn: its drawing order follows its height (lower ones cover higher ones),
// recomputed once it moved more than a tenth of a unit up or down, and the reward flash of a chest's prize.
class CreatureRenderingLogic : public engine::Component {
  ENGINE_COMPONENT(CreatureRenderingLogic, "GameEventSystem.GameEvents.CreatureRenderingLogic")

 public:
  static constexpr int BaseOrder = 20000;
  static constexpr float ResortStep = 0.1f;
  static constexpr float RewardFadeSeconds = 2;

  // The order and z were recomputed (the owner saves its position then).
  engine::Event<> ChangedPositionEvent;

  engine::Handle<engine::SpriteRenderer> skin;
  engine::Handle<engine::SpriteRenderer> rewardGlow;
  // May be empty.
  engine::Handle<engine::SpriteRenderer> rewardSkinOverlay;
  engine::Handle<engine::Transform> myTransform;

  void SetSkin(const engine::Sprite& sprite);
  void SetRewardEffect();
  void ChangedPosition();
  float LastYPosition() const { return lastYPosition; }

  void fixed_update() override;
  void on_destroy() override;

 private:
  engine::Transform& Node();

  float lastYPosition = 0;
  engine::Sequence rewardFade;
};
