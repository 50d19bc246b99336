/*
 * Draws one creature through sprite and text handles, any of which may be empty; calls on an empty
 * one do nothing. Init records the scales from which the light and the level text are later sized,
 * so it has to run before those are used. fixed_update watches the height and, after a large
 * enough move, has ChangedPosition recompute the drawing orders and z and then notify listeners.
 * The effects are tweens that hold handles instead of raw pointers, and on_destroy kills those
 * still running.
 */
#include "board/CatsRenderingLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kGlowStep = 0.15f;
constexpr float kGlowFadePerStep = 0.01f;
constexpr float kRewardFlashSeconds = 2;
constexpr float kMutantAlpha = 0.8f;
constexpr float kMutantHalfPeriod = 0.15f;

void SetAlpha(const engine::Handle<engine::SpriteRenderer>& sprite, float alpha) {
  if (engine::SpriteRenderer* s = sprite.get()) s->set_alpha(alpha);
}

void SetShown(const engine::Handle<engine::SpriteRenderer>& sprite, bool value) {
  if (engine::SpriteRenderer* s = sprite.get()) s->set_enabled(value);
}

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void CatsRenderingLogic::Init() {
  if (engine::TextMesh* text = textMesh.get()) {
    // late_update holds the text at twice the world scale read here. Init should run once: after a
    // late_update it would read the doubled scale and double it again.
    const engine::Vector3 s = text->transform()->lossy_scale();
    baseLossyScaleText = {s.x * 2, s.y * 2, s.z * 2};
  }
  if (engine::SpriteRenderer* light = lightSprite.get()) baseScale = light->transform()->local_scale();
  SetShown(catMutagenEffectSprite, false);
  // The template's orders are those of height 0.
  ApplyOrders(0);
}

void CatsRenderingLogic::ShowCat() {
  // A fade-out still in progress would go on lowering the alphas set below.
  hiding.kill();
  SetAlpha(catSprite, 1);
  SetAlpha(shadowSprite, 1);
  if (engine::TextMesh* text = textMesh.get()) text->set_alpha(1);
}

void CatsRenderingLogic::HideCat(float time, std::function<void()> callback) {
  // The colouring loop writes the alpha of the same overlay and would fight this fade.
  StopMutagenColoring();
  hiding.kill();
  engine::Handle<CatsRenderingLogic> self(this);
  auto apply = [self](float v) {
    if (!self) return;
    SetAlpha(self->catSprite, v);
    // The overlay starts from whatever alpha the colouring left, so it is multiplied rather than
    // set. The products build up, so it fades faster than the body: from 0.8, steps of v = 0.9 and
    // 0.8 give 0.72 and then 0.576.
    if (engine::SpriteRenderer* mutant = self->catMutagenEffectSprite.get()) mutant->set_alpha(mutant->alpha() * v);
    SetAlpha(self->shadowSprite, v);
    if (engine::TextMesh* text = self->textMesh.get()) text->set_alpha(v);
  };
  auto done = [self, callback = std::move(callback)] {
    if (self) SetShown(self->catMutagenEffectSprite, false);
    if (callback) callback();
  };
  // Here the callback has already run when HideCat returns, so a caller must be ready for it
  // before making the call.
  if (time <= 0) {
    apply(0);
    done();
    return;
  }
  hiding = engine::tweens::value<float>(1.f, 0.f, time, apply)
               .with_ease(engine::Ease::Linear)
               .alive_while([self] { return bool(self); })
               .on_complete(done);
}

void CatsRenderingLogic::SetVisibleLight(bool value) {
  engine::SpriteRenderer* light = lightSprite.get();
  if (!light) return;
  // Switching off only disables the renderer; a running sequence goes on unseen until it ends or
  // the next switch-on kills it.
  if (!value) {
    light->set_enabled(false);
    return;
  }
  if (lightingSequence.is_active()) lightingSequence.kill();
  light->set_enabled(true);
  light->set_alpha(0);
  engine::Transform& node = *light->transform();
  // An earlier run leaves the node stretched, so each run starts again from the scale saved by
  // Init.
  node.set_local_scale(baseScale);
  engine::Handle<engine::SpriteRenderer> handle(light);
  auto fade = [handle](float to, float seconds) {
    return engine::tweens::to<float>([handle] { return handle ? handle->alpha() : 0.f; },
                                     [handle](float a) {
                                       if (handle) handle->set_alpha(a);
                                     },
                                     to, seconds)
        .alive_while([handle] { return bool(handle); });
  };
  engine::Handle<CatsRenderingLogic> self(this);
  // Fades in for 0.3 s, holds for 0.2 s, then fades out over 0.4 s while growing to three times
  // the height and half the width, 0.9 s in all.
  lightingSequence = engine::tweens::sequence()
                         .append(fade(1, 0.3f).with_ease(engine::Ease::InOutQuint))
                         .append_interval(0.2f)
                         .append(fade(0, 0.4f).with_ease(engine::Ease::InSine))
                         .join(engine::tweens::scale_y(node, 3 * baseScale.y, 0.4f).with_ease(engine::Ease::InSine))
                         .join(engine::tweens::scale_x(node, 0.5f * baseScale.x, 0.4f).with_ease(engine::Ease::InSine))
                         .on_complete([self] {
                           if (!self) return;
                           SetShown(self->lightSprite, false);
                           self->lightingSequence = {};
                         });
}

void CatsRenderingLogic::SetVisibleShadow(bool value) { SetShown(shadowSprite, value); }

void CatsRenderingLogic::SetVisibleText(bool value) {
  if (engine::TextMesh* text = textMesh.get()) text->set_enabled(value);
}

void CatsRenderingLogic::SetLevelText(const std::string& value) {
  if (engine::TextMesh* text = textMesh.get()) text->set_text(value);
}

void CatsRenderingLogic::SetCatSprite(const engine::Sprite& sprite) {
  if (engine::SpriteRenderer* body = catSprite.get()) body->set_sprite(sprite);
  // The overlay has to change with the body, or the mutant colouring would show the previous
  // creature's shape.
  if (engine::SpriteRenderer* mutant = catMutagenEffectSprite.get()) mutant->set_sprite(sprite);
}

void CatsRenderingLogic::StartMutagenColoring() {
  StopMutagenColoring();
  engine::SpriteRenderer* mutant = catMutagenEffectSprite.get();
  if (!mutant) return;
  mutant->set_enabled(true);
  mutant->set_alpha(0);
  engine::Handle<engine::SpriteRenderer> handle(mutant);
  auto fade = [handle](float to) {
    return engine::tweens::to<float>([handle] { return handle ? handle->alpha() : 0.f; },
                                     [handle](float a) {
                                       if (handle) handle->set_alpha(a);
                                     },
                                     to, kMutantHalfPeriod)
        .alive_while([handle] { return bool(handle); });
  };
  // One pulse goes from 0 to 0.8 and back in 0.3 s. It ends at the alpha it began with, so the
  // endless loop has no visible jump.
  mutagenSequence = engine::tweens::sequence().append(fade(kMutantAlpha)).append(fade(0)).with_loops(-1);
}

void CatsRenderingLogic::StopMutagenColoring() {
  // The overlay stays enabled at its present alpha, which lets HideCat fade it from there;
  // StopMutagenRightNow is the call that also hides it.
  if (mutagenSequence.is_active()) mutagenSequence.kill();
  mutagenSequence = {};
}

void CatsRenderingLogic::StopMutagenRightNow() {
  StopMutagenColoring();
  SetAlpha(catMutagenEffectSprite, 0);
  SetShown(catMutagenEffectSprite, false);
}

float CatsRenderingLogic::GlowAlpha() const {
  const engine::SpriteRenderer* glow = x10glowEffect.get();
  return glow ? glow->alpha() : 0;
}

void CatsRenderingLogic::SetX10GlowEffect() {
  if (engine::SpriteRenderer* glow = x10glowEffect.get()) {
    glow->set_enabled(true);
    // Calls add up: seven with no fading between them would make 1.05, capped at 1. fixed_update
    // takes the glow down again.
    glow->set_alpha(std::min(glow->alpha() + kGlowStep, 1.f));
  }
}

void CatsRenderingLogic::SetRewardEffect() {
  if (engine::SpriteRenderer* glow = x10glowEffect.get()) {
    glow->set_enabled(true);
    glow->set_alpha(1);
  }
  engine::SpriteRenderer* overlay = catOverlayImage.get();
  if (!overlay) return;
  // SetCatSprite does not touch this overlay, so the body's present sprite is copied at each
  // flash.
  if (const engine::SpriteRenderer* body = catSprite.get()) overlay->set_sprite(body->sprite());
  overlay->set_enabled(true);
  overlay->set_alpha(1);
  // An earlier flash still fading would lower the new one's alpha and switch the overlay off too
  // soon.
  overlayFade.kill();
  engine::Handle<engine::SpriteRenderer> handle(overlay);
  overlayFade = engine::tweens::value<float>(1.f, 0.f, kRewardFlashSeconds, [handle](float a) {
                  if (handle) handle->set_alpha(a);
                }).alive_while([handle] {
                    return bool(handle);
                  }).on_complete([handle] {
    if (!handle) return;
    handle->set_alpha(1);
    handle->set_enabled(false);
  });
}

void CatsRenderingLogic::SwitchToExampleCat(bool value) {
  // The light is shown steadily here, without its sequence, while the glow still fades from 1
  // whenever fixed_update runs.
  SetShown(x10glowEffect, value);
  if (value) SetAlpha(x10glowEffect, 1);
  SetShown(lightSprite, value);
  if (value) SetAlpha(lightSprite, 1);
}

void CatsRenderingLogic::SetOrder(const engine::Handle<engine::SpriteRenderer>& sprite, int order) {
  if (engine::SpriteRenderer* s = sprite.get()) s->set_sorting_order(order);
}

void CatsRenderingLogic::ChangedPosition() {
  // At height 1.5 the step a is 1500 and the body gets 20000 + 1 - 1500 = 18501; at 1.6 it gets
  // 18401 and is drawn behind. The orders use the last recorded height, while z below uses the
  // present one.
  ApplyOrders(RoundHalfEven(lastYPosition * 1000));
  engine::Transform& node = *transform();
  engine::Vector3 p = node.local_position();
  p.z = static_cast<float>(RoundHalfEven(p.y * 100));
  node.set_local_position(p);
  // Raised last, so listeners find both the orders and z already updated.
  ChangedPositionEvent.invoke();
}

void CatsRenderingLogic::ApplyOrders(int a) {
  // Layers are one order apart, the same as a thousandth of a unit of height, so creatures less
  // than about 0.005 apart can interleave their layers. The orders stay under GlowOrder as long as
  // the height is above about -10.
  SetOrder(shadowSprite, BaseOrder + ShadowLayer - a);
  SetOrder(catSprite, BaseOrder + BodyLayer - a);
  if (engine::TextMesh* text = textMesh.get()) text->set_sorting_order(BaseOrder + BodyLayer - a);
  // One above the body is also the mutant layer's order, so the flash and the mutant overlay share
  // it.
  SetOrder(catOverlayImage, BaseOrder + BodyLayer + 1 - a);
  mainOrder = BaseOrder + MutantLayer - a;
  SetOrder(catMutagenEffectSprite, mainOrder);
  SetOrder(lightSprite, BaseOrder + LightLayer - a);
  SetOrder(upgradeSprite, BaseOrder + MarkerLayer - a);
  SetOrder(blickUpgradeSprite, BaseOrder + GlareLayer - a);
}

void CatsRenderingLogic::fixed_update() {
  // A single step of 0.15 is gone after about 15 fixed updates and a full glow after about 100.
  // The renderer stays enabled at alpha 0.
  if (engine::SpriteRenderer* glow = x10glowEffect.get(); glow && glow->alpha() > 0)
    glow->set_alpha(std::max(0.f, glow->alpha() - kGlowFadePerStep));
  const float y = transform()->local_position().y;
  // The height is compared with the one last sorted at, not with the previous update's, so a slow
  // drift adds up and still triggers a re-sort.
  if (std::fabs(y - lastYPosition) > ResortStep) {
    lastYPosition = y;
    ChangedPosition();
  }
}

void CatsRenderingLogic::late_update() {
  engine::TextMesh* text = textMesh.get();
  if (!text || !text->enabled()) return;
  engine::Transform& node = *text->transform();
  engine::Transform* parent = node.parent();
  if (!parent) return;
  const engine::Vector3 world = parent->lossy_scale();
  // Dividing by the parent's scale cancels it: a base of 2 under a parent of 0.5 needs a local
  // scale of 4. A parent mirrored with a negative scale gives a negative local scale, so the text
  // still reads the right way round. Near zero the base is used as it is, to avoid dividing by
  // nothing.
  auto per = [](float base, float w) { return std::fabs(w) > 1e-6f ? base / w : base; };
  node.set_local_scale({per(baseLossyScaleText.x, world.x), per(baseLossyScaleText.y, world.y), 1});
}

void CatsRenderingLogic::on_disable() {
  // A light cut short does not reach the end of its sequence, where it would be hidden, so that is
  // done here.
  if (lightingSequence.is_active()) {
    lightingSequence.kill();
    lightingSequence = {};
    SetShown(lightSprite, false);
    SetShown(catMutagenEffectSprite, false);
  }
}

void CatsRenderingLogic::on_destroy() {
  if (lightingSequence.is_active()) lightingSequence.kill();
  // The colouring and the reward flash watch only their sprites, not this component, so they could
  // outlive it if they were not killed here.
  StopMutagenColoring();
  hiding.kill();
  overlayFade.kill();
}
