/*
 * Spins the object with an endless tween, started afresh from z = 0 on each enable. Linear easing
 * keeps the speed even, and a full 360 degree turn hides the jump back at each restart.
 */
#include "board/RotationAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void RotationAnimation::on_enable() {
  engine::Transform& t = *transform();
  engine::Vector3 angles = t.local_euler_angles();
  angles.z = 0;
  t.set_local_euler_angles(angles);
  rotationTween.kill();
  rotationTween = engine::tweens::rotate_z(t, targetAngle, timeRotation)
                      .with_ease(engine::Ease::Linear)
                      .with_loops(-1, engine::LoopType::Restart);
}
