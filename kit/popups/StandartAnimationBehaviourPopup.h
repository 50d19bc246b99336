/*
 * Declares a fade whose opening and closing tweens both come from Fade and act on the one
 * CanvasGroup handle that Initializing fills; with that handle empty, neither adds a tween.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/popups/BaseAnimationBehaviourPopup.h"

// The fade of the whole popup; every popup has one.
class StandartAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
  ENGINE_COMPONENT(StandartAnimationBehaviourPopup, "GuiScripts.Popups.StandartAnimationBehaviourPopup")

 public:
  void Initializing() override;
  void Show(engine::Sequence& sequence) override;
  void Close(engine::Sequence& sequence) override;

 private:
  engine::Tween Fade(float alpha, float duration, engine::Ease ease);

  engine::Handle<engine::CanvasGroup> cg;
};
