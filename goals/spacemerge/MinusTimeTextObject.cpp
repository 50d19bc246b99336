/*
 * Animates a floating label: Spawn shows it at a world point, and one sequence fades and lifts it,
 * then hides it and marks it free. The pool reads that mark through IsAvailable, so it stays set
 * for the whole run.
 */
#include "goals/spacemerge/MinusTimeTextObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace SpaceMergeMinigame {

void MinusTimeTextObject::Initialize() {
  if (!textRenderer) return;
  textRenderer->set_sorting_layer("game");
  textRenderer->set_sorting_order(2);
}

void MinusTimeTextObject::Spawn(engine::Vector3 position) {
  isAnimated = true;
  game_object()->set_active(true);
  // The last run left the alpha at 0, so the label must be made opaque again before it is reused.
  if (renderer) renderer->set_color(engine::Color::white());
  if (textRenderer) textRenderer->set_color(engine::Color::white());
  engine::Transform& t = *transform();
  t.set_position(position);
  engine::Handle<MinusTimeTextObject> self(this);
  // Ends a run still in progress, whose closing callback would otherwise hide the label in the
  // middle of the new one.
  animation.kill();
  // The rise is joined to the fade, so both take the same 0.6 s: a label spawned at y = 2 is fully
  // faded at y = 3, and only then does the callback free it.
  animation = engine::tweens::sequence()
                  .append(engine::tweens::value<float>(1, 0, Seconds,
                                                       [self](float a) {
                                                         if (!self) return;
                                                         if (self->renderer) self->renderer->set_alpha(a);
                                                         if (self->textRenderer) self->textRenderer->set_alpha(a);
                                                       }))
                  .join(engine::tweens::move(t, position + engine::Vector3{0, 1, 0}, Seconds))
                  .append_callback([self] {
                    if (!self) return;
                    self->game_object()->set_active(false);
                    self->isAnimated = false;
                  });
  animation.alive_while([self] { return bool(self); });
}

}  // namespace SpaceMergeMinigame
