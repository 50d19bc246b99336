/*
 * Shows and shrinks away a glow object. Both methods share one tween and the scale taken at the
 * first ShowGlow, which must be restored because a finished fade leaves the scale at zero.
 */
#include "planets/collection/CreatureGlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void CreatureGlow::ShowGlow() {
  if (!scaleTaken) {
    scaleTaken = true;
    restingScale = transform()->local_scale();
  }
  // A fade still running would go on shrinking the restored glow.
  fade.kill();
  transform()->set_local_scale(restingScale);
  transform()->set_sibling_index(0);
  game_object()->set_active(true);
}

void CreatureGlow::DisableGlow() {
  // A second call during a fade must not restart its delay.
  if (!game_object()->active_self() || fade.is_active()) return;
  engine::Handle<engine::GameObject> self = game_object()->handle();
  fade = engine::tweens::scale(*transform(), 0.f, FadeSeconds)
             .with_delay(FadeDelay)
             .with_ease(engine::Ease::InQuad)
             .on_complete([self] {
               if (self) self->set_active(false);
             });
}
