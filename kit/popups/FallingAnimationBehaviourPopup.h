/*
 * Declares the falling animation, which picks its easings on construction and its distances from
 * the root's size.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/BaseAnimationBehaviourPopup.h"

// The window falls in from above and leaves downwards.
class FallingAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
  ENGINE_COMPONENT(FallingAnimationBehaviourPopup, "GuiScripts.Popups.FallingAnimationBehaviourPopup")

 public:
  // OutBack overshoots the resting place and settles back; InBack pulls up slightly before the
  // window drops.
  FallingAnimationBehaviourPopup() {
    EasyShow = engine::Ease::OutBack;
    EasyClose = engine::Ease::InBack;
  }

  void Initializing() override;
  void Show(engine::Sequence& sequence) override;
  void Close(engine::Sequence& sequence) override;

 private:
  engine::Tween MoveWindowY(float y, float duration, engine::Ease ease);

  // The popup's root, whose size sets the travel; the part that moves is Window.
  engine::Handle<engine::RectTransform> popupRectTransform;
};
