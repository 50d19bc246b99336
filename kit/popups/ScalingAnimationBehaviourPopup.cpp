/*
 * Joins the window's scaling to the popup's opening or closing sequence, so it runs beside the
 * tweens already there instead of after them. Without a window nothing is added.
 */
#include "kit/popups/ScalingAnimationBehaviourPopup.h"

#include "engine/tween/TransformTweens.h"

void ScalingAnimationBehaviourPopup::Show(engine::Sequence& sequence) {
  if (!Window) return;
  Window->transform()->set_local_scale({startScale, startScale, startScale});
  sequence.join(engine::tweens::scale(*Window->transform(), 1.f, AnimTimeAppear).with_ease(EasyShow));
}

void ScalingAnimationBehaviourPopup::Close(engine::Sequence& sequence) {
  if (!Window) return;
  sequence.join(engine::tweens::scale(*Window->transform(), startScale, AnimTimeDisappear).with_ease(EasyClose));
}
