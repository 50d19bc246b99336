/*
 * Fades a popup through the CanvasGroup on its root and joins the fade to the opening or closing
 * sequence. Initializing has to come first, as it finds the group and makes it transparent; until
 * then Show and Close return without adding anything.
 */
#include "kit/popups/StandartAnimationBehaviourPopup.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"

void StandartAnimationBehaviourPopup::Initializing() {
  cg = engine::Handle<engine::CanvasGroup>(game_object()->get_component<engine::CanvasGroup>());
  if (!cg) throw std::logic_error("A popup template needs a CanvasGroup on its root to fade");
  cg->alpha = 0;
  cg->blocks_raycasts = false;
}

engine::Tween StandartAnimationBehaviourPopup::Fade(float alpha, float duration, engine::Ease ease) {
  // The tween's callbacks hold their own copy of the handle and not this component, and the tween
  // lives only as long as the group does.
  engine::Handle<engine::CanvasGroup> group = cg;
  return engine::tweens::to<float>([group] { return group ? group->alpha : 0.f; },
                                   [group](float a) {
                                     if (group) group->alpha = a;
                                   },
                                   alpha, duration)
      .with_ease(ease)
      .with_target(group->instance_id())
      .alive_while([group] { return bool(group); });
}

void StandartAnimationBehaviourPopup::Show(engine::Sequence& sequence) {
  if (!cg) return;
  // Touches are swallowed while it opens; its buttons work once it has faded in.
  cg->blocks_raycasts = true;
  cg->interactable = false;
  engine::Handle<engine::CanvasGroup> group = cg;
  sequence.join(Fade(1, AnimTimeAppear, EasyShow).on_complete([group] {
    if (!group) return;
    group->blocks_raycasts = true;
    group->interactable = true;
  }));
}

void StandartAnimationBehaviourPopup::Close(engine::Sequence& sequence) {
  if (!cg) return;
  // Buttons stop working at once, but the group goes on blocking raycasts, so taps during the fade
  // do not reach what lies beneath.
  cg->blocks_raycasts = true;
  cg->interactable = false;
  sequence.join(Fade(0, AnimTimeDisappear, EasyClose));
}
