/*
 * Each enable restarts a delayed call that deactivates the object; disabling cancels it, so an
 * early hide leaves no timer for the next showing.
 */
#include "kit/widgets/HideAfterDelay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void HideAfterDelay::on_enable() {
  pending.kill();
  engine::Handle<engine::GameObject> self = game_object()->handle();
  pending = engine::tweens::delayed_call(time, [self] {
              if (self) self->set_active(false);
            }).alive_while([self] { return static_cast<bool>(self); });
}

void HideAfterDelay::on_disable() { pending.kill(); }
