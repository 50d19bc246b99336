/*
 * Slides the popup's window vertically: Show drops it from above to its resting place at y 0,
 * Close sends it out below. Initializing has to run first, because both distances are measured
 * from the root's rectangle, and without it or the window no tween is joined.
 */
#include "kit/popups/FallingAnimationBehaviourPopup.h"

#include "engine/tween/Tweens.h"

void FallingAnimationBehaviourPopup::Initializing() {
  popupRectTransform = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
}

// Dereferences the window for the tween's target, so callers check Window first. The captured
// handle lets the tween end if the window is destroyed midway, and x is read afresh at each step
// so only y changes.
engine::Tween FallingAnimationBehaviourPopup::MoveWindowY(float y, float duration, engine::Ease ease) {
  engine::Handle<engine::RectTransform> window = Window;
  return engine::tweens::to<float>([window] { return window ? window->anchored_position().y : 0.f; },
                                   [window](float v) {
                                     if (!window) return;
                                     engine::Vector2 p = window->anchored_position();
                                     window->set_anchored_position({p.x, v});
                                   },
                                   y, duration)
      .with_ease(ease)
      .with_target(window->instance_id())
      .alive_while([window] { return bool(window); });
}

void FallingAnimationBehaviourPopup::Show(engine::Sequence& sequence) {
  if (!Window || !popupRectTransform) return;
  // rect.y is the root's lower edge from its pivot (-height/2 when centred): start well above the screen.
  Window->set_anchored_position({popupRectTransform->anchored_position().x, popupRectTransform->rect().y * -2.7f});
  sequence.join(MoveWindowY(0, AnimTimeAppear, EasyShow));
}

void FallingAnimationBehaviourPopup::Close(engine::Sequence& sequence) {
  if (!Window || !popupRectTransform) return;
  // With the same root the window ends at -1920, one full height below the centre.
  sequence.join(MoveWindowY(2 * popupRectTransform->rect().y, AnimTimeDisappear, EasyClose));
}
