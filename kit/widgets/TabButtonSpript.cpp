/*
 * Moves a tab between two x positions with one tween at a time, and switches its input along with
 * it. Init must run first, since it finds the rect and the fader that the other methods use. A
 * show or hide replaces the running slide, and the event for its direction is raised when the new
 * one ends.
 */
#include "kit/widgets/TabButtonSpript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TabButtonSpript::Init() {
  rectTransform = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
  auto* group = game_object()->get_component<engine::CanvasGroup>();
  if (!group) group = game_object()->add_component<engine::CanvasGroup>();
  canvasGroup = engine::Handle<engine::CanvasGroup>(group);
  HardSetXPosition(hiddenXPosition);
  SetInput(false);
}

void TabButtonSpript::SetInput(bool on) {
  if (!canvasGroup) return;
  canvasGroup->interactable = on;
  canvasGroup->blocks_raycasts = on;
}

void TabButtonSpript::ShowButton() {
  // Touches count from the start of the slide in; HideButton likewise refuses them from the start
  // of the slide out.
  SetInput(true);
  Slide(showedXPosition, true);
}

void TabButtonSpript::HideButton() {
  SetInput(false);
  Slide(hiddenXPosition, false);
}

void TabButtonSpript::Slide(float x, bool show) {
  // The replaced slide raises no event, so its listeners stay subscribed until a later slide the
  // same way ends.
  animationTween.kill();
  // Set before the slide runs: IsShown tells where the tab is heading, not where it is.
  shown = show;
  if (!rectTransform) return;
  engine::Handle<TabButtonSpript> self(this);
  engine::Handle<engine::RectTransform> rect = rectTransform;
  animationTween = engine::tweens::to<float>([rect] { return rect ? rect->anchored_position().x : 0.f; },
                                             [rect](float v) {
                                               if (rect) rect->set_anchored_position({v, rect->anchored_position().y});
                                             },
                                             x, animationTime)
                       .with_ease(engine::Ease::Linear)
                       .alive_while([self] { return static_cast<bool>(self); })
                       .on_complete([self, show] {
                         if (!self) return;
                         engine::Event<>& done = show ? self->TabOpenedEvent : self->TabHiddenEvent;
                         // Cleared before the call, through a copy, so that a listener can
                         // subscribe for the next slide without being wiped out with the old ones.
                         engine::Event<> raised = done;
                         done.clear();
                         raised.invoke();
                       });
}

void TabButtonSpript::Reset() {
  if (animationTween.is_active()) animationTween.kill();
}

void TabButtonSpript::HardSetXPosition(float x) {
  if (rectTransform) rectTransform->set_anchored_position({x, rectTransform->anchored_position().y});
}

void TabButtonSpript::HardSetState(float x, bool isShown) {
  // A slide left running would pull the tab away from x again.
  animationTween.kill();
  shown = isShown;
  SetInput(isShown);
  HardSetXPosition(x);
}

void TabButtonSpript::on_destroy() {
  animationTween.kill();
  TabOpenedEvent.clear();
  TabHiddenEvent.clear();
}
