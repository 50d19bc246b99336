#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

// A star-like shine: after a pause it grows while turning, then shrinks while turning on, and starts again.
class DiamondShineScript : public engine::Component {
  ENGINE_COMPONENT(DiamondShineScript, "GuiScripts.DiamondShineScript")

 public:
  engine::Handle<engine::Transform> myTransform;
  float delayTime = 0;
  float animationTime = 1;
  engine::Vector3 startRotate{0, 0, 0};
  engine::Vector3 endRotate{0, 0, 0};
  engine::Ease easyStart = engine::Ease::OutQuad;
  engine::Ease easyEnd = engine::Ease::OutQuad;
  bool isRepeate = true;

  void awake() override;
  void on_enable() override;
  void on_disable() override { StopShine(); }

  void StartShine();
  void PlayShine() { StartShine(); }
  void StopShine();
  // A delay or duration of 0 or less keeps the one set before.
  void Init(bool willRepeate, float delay, float time);

  bool IsShining() const { return shiningSequence.is_active(); }

 private:
  engine::Sequence shiningSequence;
};
