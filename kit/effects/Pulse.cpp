/*
 * Tweens the object's scale back and forth without end, and kills that tween by the transform's id
 * on destruction.
 */
#include "kit/effects/Pulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void Pulse::start() {
  engine::tweens::scale(*transform(), startScale * koefEndScale, koefSpeed).with_loops(-1, engine::LoopType::Yoyo);
}

void Pulse::on_destroy() { engine::TweenManager::instance().kill_target(transform()->instance_id()); }
