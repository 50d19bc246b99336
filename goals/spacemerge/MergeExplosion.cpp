/*
 * Plays a merge flash: Explode locks the component, starts the sparks and builds a tween sequence
 * whose last callback hides both and unlocks. Calls made while it is locked are ignored. Either
 * the picture or the particles may be absent.
 */
#include "goals/spacemerge/MergeExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace SpaceMergeMinigame {

namespace {
// Reads and writes go through a handle, because the renderer can be destroyed before the tween
// ends.
engine::Tween Colour(engine::SpriteRenderer& renderer, engine::Color end, float duration) {
  engine::Handle<engine::SpriteRenderer> h(&renderer);
  return engine::tweens::to<engine::Color>([h] { return h ? h->color() : engine::Color{}; },
                                           [h](engine::Color c) {
                                             if (h) h->set_color(c);
                                           },
                                           end, duration)
      .alive_while([h] { return bool(h); });
}
}  // namespace

void MergeExplosion::Explode() {
  if (isLocked) return;
  isLocked = true;
  if (particleSystem) {
    particleSystem->game_object()->set_active(true);
    particleSystem->play();
  }
  engine::Handle<MergeExplosion> self(this);
  animation.kill();
  animation = engine::tweens::sequence();
  if (explosionImage) {
    engine::SpriteRenderer& image = *explosionImage;
    image.game_object()->set_active(true);
    image.transform()->set_local_scale({0, 0, 0});
    const engine::Color none{0, 0, 0, 0};
    // Taken before the picture's colour is overwritten below: each flash ends on a transparent
    // black, so a later reading would lose the real colour.
    if (explosionColor == none) explosionColor = image.color();
    engine::Color start = explosionColor;
    start.a = 0;
    image.set_color(start);
    // The picture fades in from 0.2 to 0.3 s, grows from 0.2 to 0.8 s and fades out from 0.5 to
    // 0.8 s.
    animation.insert(0.2f, Colour(image, explosionColor, 0.1f).with_ease(engine::Ease::InOutQuad))
        .insert(0.2f, engine::tweens::scale(*image.transform(), {GrownScale, GrownScale, GrownScale}, 0.6f)
                          .with_ease(engine::Ease::OutQuad))
        .insert(0.5f, Colour(image, {0, 0, 0, 0}, 0.3f).with_ease(engine::Ease::InOutQuad));
  } else {
    // Without a picture the sparks get the same 0.8 s before the closing callback.
    animation.append_interval(0.8f);
  }
  animation.append_callback([self] {
    if (!self) return;
    if (self->particleSystem) self->particleSystem->game_object()->set_active(false);
    if (self->explosionImage) self->explosionImage->game_object()->set_active(false);
    self->isLocked = false;
  });
}

}  // namespace SpaceMergeMinigame
