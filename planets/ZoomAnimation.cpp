/*
 * Animates the space map's opening and closing with one scale and two alphas. ZoomOut and ZoomIn
 * stop whatever is running, enable the blocker and start a main sequence beside a separate fade of
 * the map's objects. Nothing here calls the two Finalize methods: the stars keep streaming until
 * the caller does, normally once the zoom's callback has come.
 */
#include "planets/ZoomAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
void SetBlocker(engine::ui::Image* blocker, bool on) {
  if (blocker) blocker->set_enabled(on);
}
}  // namespace

void ZoomAnimation::SetMapScale(float scale) {
  if (zoomed) zoomed->set_local_scale({scale, scale, 1});
}

float ZoomAnimation::GetMapScale() const { return zoomed ? zoomed->local_scale().x : 1; }

// Starts from the group's present alpha, so a fade that replaces an interrupted one goes on
// without a jump. The handle ends the tween when the group is destroyed.
engine::Tween ZoomAnimation::FadeGroup(engine::CanvasGroup* group, float alpha, float time) {
  engine::Handle<engine::CanvasGroup> handle(group);
  return engine::tweens::to<float>(
             [handle] { return handle ? handle->alpha : 0.f; },
             [handle](float a) {
               if (handle) handle->alpha = a;
             },
             alpha, time)
      .alive_while([handle] { return static_cast<bool>(handle); })
      .with_ease(spaceAnimationEase)
      .real_time()
      .late_update();
}

engine::Tween ZoomAnimation::MapScaleTween(float scale, float time) {
  engine::Handle<ZoomAnimation> self(this);
  return engine::tweens::to<float>(
             [self] { return self ? self->GetMapScale() : 1.f; },
             [self](float s) {
               if (self) self->SetMapScale(s);
             },
             scale, time)
      .alive_while([self] { return static_cast<bool>(self); })
      .with_ease(spaceAnimationEase)
      .real_time()
      .late_update();
}

// Runs before new tweens start, so that two of them don't write the same scale or alpha.
void ZoomAnimation::KillTweens() {
  sequence.kill();
  objectsFade.kill();
  mapFade.kill();
}

void ZoomAnimation::ZoomOut(std::function<void()> onFade, std::function<void()> onComplete) {
  if (!initialized) {
    initialized = true;
    SetBlocker(blocker.get(), false);
  }
  SetBlocker(blocker.get(), true);
  KillTweens();
  // Only the alpha is reset. The shrink starts from the scale the map has, which is S after a
  // finished zoom in.
  if (spaceCanvasGroup) spaceCanvasGroup->alpha = 0;
  if (particles) {
    particles->startSpeed = -4;
    particles->velocityScale = -8;
    particles->Play();
  }
  const float t = spaceAnimationTime;
  sequence = engine::tweens::sequence();
  // With T = 0.6 the fade ends at 0.6 s and the scale at 0.72 s, while onComplete comes at 0.4 s,
  // before onFade.
  sequence.append(FadeGroup(spaceCanvasGroup.get(), 1, t).on_complete(std::move(onFade)))
      .join(MapScaleTween(1, t * 1.2f))
      .insert_callback(CoveredAt, std::move(onComplete))
      .real_time()
      .late_update();
  objectsFade = FadeGroup(objectsCanvasGroup.get(), 1, t);
}

void ZoomAnimation::FinalizeZoomOut() {
  if (scrollRect) scrollRect->movement_type = engine::ScrollRect::MovementType::Elastic;
  if (particles) particles->Stop();
}

void ZoomAnimation::ZoomIn(engine::Vector2 /*targetPosition*/, std::function<void()> onClose) {
  if (particles) {
    particles->startSpeed = 4;
    particles->velocityScale = 8;
  }
  // Elastic movement would pull the content back to its edges during the zoom.
  if (scrollRect) scrollRect->movement_type = engine::ScrollRect::MovementType::Unrestricted;
  if (particles) particles->Play();
  SetBlocker(blocker.get(), true);
  KillTweens();
  sequence = engine::tweens::sequence();
  // With T = 0.6 the growth takes 0.96 s and the objects are gone after 0.6 s. The backdrop stays
  // opaque until FinalizeZoomIn.
  sequence.append(MapScaleTween(spaceAnimationScale, spaceAnimationTime * 1.6f))
      .on_complete(std::move(onClose))
      .real_time()
      .late_update();
  objectsFade = FadeGroup(objectsCanvasGroup.get(), 0, spaceAnimationTime);
}

void ZoomAnimation::FinalizeZoomIn(std::function<void()> onComplete) {
  if (particles) particles->Stop();
  mapFade = FadeGroup(spaceCanvasGroup.get(), 0, spaceAnimationTime * 0.4f).on_complete(std::move(onComplete));
}

void ZoomAnimation::FadeSpaceObjects(float alpha, float time, engine::Ease ease) {
  // Stops the objects' fade only; the map's own scale and fade run on.
  objectsFade.kill();
  objectsFade = FadeGroup(objectsCanvasGroup.get(), alpha, time).with_ease(ease);
}

void ZoomAnimation::on_destroy() { KillTweens(); }
