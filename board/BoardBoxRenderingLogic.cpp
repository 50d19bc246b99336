/*
 * Drives a box picture's opacity and its place in the drawing order. A fade is one tween that
 * writes the alpha through SetAlpha and raises HidEvent when it completes. Show and Hide both kill
 * the running tween first, so an earlier fade cannot go on dimming a box that is shown again.
 */
#include "board/BoardBoxRenderingLogic.h"

#include "board/BoardSorting.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void BoardBoxRenderingLogic::Show() {
  hiding.kill();
  SetAlpha(1);
}

void BoardBoxRenderingLogic::SetAlpha(float alpha) {
  if (engine::SpriteRenderer* s = boxRenderer.get()) s->set_color({1, 1, 1, alpha});
}

void BoardBoxRenderingLogic::Hide(float timeHidding) {
  engine::Handle<BoardBoxRenderingLogic> self(this);
  hiding.kill();
  hiding = engine::tweens::value<float>(1.f, 0.f, timeHidding,
                                        [self](float alpha) {
                                          // The tween can outlive the component, so the handle is
                                          // tested on each step.
                                          if (self) self->SetAlpha(alpha);
                                        })
               .with_ease(engine::Ease::Linear)
               .alive_while([self] { return bool(self); })
               .on_complete([self] {
                 if (self) self->HidEvent.invoke();
               });
}

void BoardBoxRenderingLogic::fixed_update() { BoardSorting::Check(*transform(), boxRenderer.get(), lastYPosition); }

void BoardBoxRenderingLogic::ChangedPosition() { BoardSorting::Apply(*transform(), boxRenderer.get(), lastYPosition); }
