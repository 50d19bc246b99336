/*
 * Plays one puff and reports its end. Show places the object, rewinds the clip with the renderer
 * off and starts two timers: one turns the renderer on, the later one turns it off and calls
 * CloudShowedAction.
 */
#include "board/MergeCloudObjectScript.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

void MergeCloudObjectScript::Show(engine::Vector3 position, engine::Vector3 scale) {
  transform()->set_local_position(position);
  transform()->set_local_scale(scale);
  engine::SkeletonAnimation* animation = skeletonAnimationOfDiamond.get();
  if (animation) {
    animation->clear_track(0);
    animation->set_animation(0, Animation, false);
    animation->set_enabled(false);
  }
  engine::Handle<MergeCloudObjectScript> self(this);
  // Timers of an earlier Show must go first, or they would hide this puff early and report it
  // twice.
  rendererOn.kill();
  done.kill();
  rendererOn = engine::tweens::delayed_call(
      RendererDelay,
      [self] {
        if (!self) return;
        if (engine::SkeletonAnimation* a = self->skeletonAnimationOfDiamond.get()) a->set_enabled(true);
      },
      true);
  // Runs even without an animation, so the cloud still reports its end and can be reused.
  done = engine::tweens::delayed_call(
      ShowSeconds,
      [self] {
        if (!self) return;
        if (engine::SkeletonAnimation* a = self->skeletonAnimationOfDiamond.get()) a->set_enabled(false);
        if (self->CloudShowedAction) self->CloudShowedAction(self.get());
      },
      true);
}

void MergeCloudObjectScript::on_destroy() {
  rendererOn.kill();
  done.kill();
  CloudShowedAction = nullptr;
}
