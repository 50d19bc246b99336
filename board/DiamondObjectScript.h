#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

// A diamond that jumps out of a creature, then rises with a shine and fades; it credits its diamonds as it rises.
class SpriteGroup;

class DiamondObjectScript : public engine::Component {
  ENGINE_COMPONENT(DiamondObjectScript, "DiamondObjectScript")

 public:
  static constexpr float JumpSeconds = 0.9f;
  static constexpr float RendererDelay = 0.05f;
  static constexpr const char* JumpAnimation = "coin_jump";
  static constexpr const char* DiamondBone = "diamond";

  std::function<void(DiamondObjectScript*)> DiamondShowedAction;

  // Template references.
  engine::Handle<engine::SkeletonAnimation> skeletonAnimationOfDiamond;
  engine::Handle<engine::GameObject> diamondInfoObject;
  engine::Handle<engine::Transform> shineTransform;
  std::string diamondSound = "diamond";

  void Init();
  void Show(engine::Vector3 position, uint64_t diamonds, bool addToDiamonds);
  void StartShowAniamtionDiamond(bool addToDiamonds);
  void Reset();
  uint64_t PendingDiamonds() const { return tempDianond; }

  void on_destroy() override;

 private:
  void SetGroupAlpha(float alpha);

  engine::Handle<engine::GameObject> skeletonAnimationObject;
  engine::Handle<engine::Transform> diamondInfoTranform;
  // The group's sprites fade together through it.
  engine::Handle<SpriteGroup> spriteGroup;
  engine::Vector3 baseScale{1, 1, 1};
  uint64_t tempDianond = 0;
  engine::Sequence showing;
  engine::Tween jump;
  engine::Tween rendererOn;
  engine::Tween rise;
};
