#pragma once

#include "kit/popups/BaseAnimationBehaviourPopup.h"

// The window grows from a small scale and shrinks back when closing.
class ScalingAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
  ENGINE_COMPONENT(ScalingAnimationBehaviourPopup, "GuiScripts.Popups.ScalingAnimationBehaviourPopup")

 public:
  ScalingAnimationBehaviourPopup() {
    AnimTimeAppear = 0.25f;
    AnimTimeDisappear = 0.25f;
  }

  float startScale = 0.05f;

  void Initializing() override {}
  void Show(engine::Sequence& sequence) override;
  void Close(engine::Sequence& sequence) override;
};
