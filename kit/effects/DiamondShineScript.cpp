/*
 * Grows a transform from nothing to scale 1 and shrinks it again while it turns, as one tween
 * sequence after a delay. Enabling the component starts it when isRepeate is set, and each
 * completed round starts the next while the flag holds. Init only stores settings, which count
 * from the next StartShine.
 */
#include "kit/effects/DiamondShineScript.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Through the whole angle difference, never the short way round.
engine::Tween Rotate(engine::Transform& t, engine::Vector3 angles, float duration) {
  // The angles are tweened as plain numbers: from 0 to 270 means 270 degrees forward, not 90 back.
  return engine::tweens::bound_to(
      t, engine::tweens::to<engine::Vector3>(
             engine::tweens::reader<engine::Vector3>(t, [](engine::Transform& tr) { return tr.local_euler_angles(); }),
             engine::tweens::writer<engine::Vector3>(
                 t, [](engine::Transform& tr, engine::Vector3 v) { tr.set_local_euler_angles(v); }),
             angles, duration));
}

}  // namespace

void DiamondShineScript::awake() {
  if (!myTransform) return;
  myTransform->set_local_scale({0, 0, 0});
  myTransform->set_local_euler_angles({0, 0, 0});
}

void DiamondShineScript::on_enable() {
  if (isRepeate) StartShine();
}

void DiamondShineScript::StartShine() {
  engine::Transform* t = myTransform.get();
  if (!t) return;
  // A round still running would fight the new one over scale and angles.
  shiningSequence.kill();
  t->set_local_scale({0, 0, 0});
  t->set_local_euler_angles({0, 0, 0});
  // Growing and shrinking take half each: an animationTime of 0.6 gives 0.3 seconds up and 0.3
  // down, with delayTime on top.
  const float half = animationTime / 2;
  engine::Handle<DiamondShineScript> self(this);
  engine::Handle<engine::Transform> shining = myTransform;
  shiningSequence = engine::tweens::sequence();
  shiningSequence.append_interval(delayTime)
      .append(engine::tweens::scale(*t, 1.f, half).with_ease(easyStart))
      .join(Rotate(*t, startRotate, half).with_ease(easyStart))
      .append(engine::tweens::scale(*t, 0.f, half).with_ease(easyEnd))
      .join(Rotate(*t, endRotate, half).with_ease(easyEnd));
  shiningSequence.alive_while([shining] { return static_cast<bool>(shining); }).on_complete([self, shining] {
    if (shining) engine::TweenManager::instance().kill_target(shining->instance_id());
    if (self && self->isRepeate) self->StartShine();
  });
}

void DiamondShineScript::StopShine() {
  // Killed first, or the sequence could overwrite the resting scale and angles set below.
  shiningSequence.kill();
  if (!myTransform) return;
  myTransform->set_local_scale({0, 0, 0});
  myTransform->set_local_euler_angles(startRotate);
}

void DiamondShineScript::Init(bool willRepeate, float delay, float time) {
  isRepeate = willRepeate;
  // Zero or less keeps the present value: Init(true, 0, 0.6f) changes animationTime but not
  // delayTime.
  if (delay > 0) delayTime = delay;
  if (time > 0) animationTime = time;
}
