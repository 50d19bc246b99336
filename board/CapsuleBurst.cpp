/*
 * Plays the flash as one tween per switch-on; the object being off afterwards is how
 * CapsuleController knows that the burst can be used again.
 */
#include "board/CapsuleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void CapsuleBurst::on_enable() {
  engine::Handle<CapsuleBurst> self(this);
  play.kill();
  play = engine::tweens::value<float>(0.f, 1.f, Duration,
                                      [self](float t) {
                                        if (!self) return;
                                        // The scale grows from 0.6 to 1.4 while alpha falls from 1
                                        // to 0; at t 0.5 they are 1.0 and 0.5.
                                        const float s = 0.6f + 0.8f * t;
                                        self->transform()->set_local_scale({s, s, 1});
                                        if (engine::SpriteRenderer* f = self->flash.get()) f->set_alpha(1 - t);
                                      })
             .with_ease(engine::Ease::OutQuad)
             .alive_while([self] { return bool(self); })
             .on_complete([self] {
               if (self) self->game_object()->set_active(false);
             });
}

void CapsuleBurst::on_disable() { play.kill(); }
