/*
 * Runs the bought highlight as one tween kept in animation: it starts at full alpha, falls to 0,
 * and its completion calls AnimateFinished.
 */
#include "economy/shops/ShopElement.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void ShopElement::AnimateBought(float fadeTime) {
  if (highlightImage) highlightImage->set_alpha(1);
  // Buying again mid-fade starts over from full, so the old tween does not set the alpha against
  // the new one.
  animation.kill();
  engine::Handle<ShopElement> self(this);
  // InQuart keeps it bright for long: at half time the alpha is still about 0.94.
  animation = engine::tweens::value<float>(1.f, 0.f, fadeTime,
                                           [self](float alpha) {
                                             // The highlight may be gone before its tile.
                                             if (self && self->highlightImage) self->highlightImage->set_alpha(alpha);
                                           })
                  .with_ease(engine::Ease::InQuart)
                  .alive_while([self] { return bool(self); })
                  .on_complete([self] {
                    if (self) self->AnimateFinished();
                  });
}

void ShopElement::on_destroy() { animation.kill(); }
