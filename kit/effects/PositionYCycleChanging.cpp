/*
 * Loops the object along a tweened path between a point below its base position and one above it,
 * until destruction kills the tween by the transform's id.
 */
#include "kit/effects/PositionYCycleChanging.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void PositionYCycleChanging::start() {
  engine::Transform& t = *transform();
  // A base of exactly zero counts as unset and is read from the object; another base moves the
  // object there first.
  if (baseLocalPosition == engine::Vector3{0, 0, 0}) baseLocalPosition = t.local_position();
  t.set_local_position(baseLocalPosition);
  // Base y 50 and range 10 give 40 and 60.
  const engine::Vector3 down = baseLocalPosition - engine::Vector3{0, range, 0};
  const engine::Vector3 up = baseLocalPosition + engine::Vector3{0, range, 0};
  engine::tweens::bound_to(
      t, engine::tweens::path(
             engine::tweens::reader<engine::Vector3>(t, [](engine::Transform& tr) { return tr.local_position(); }),
             engine::tweens::writer<engine::Vector3>(
                 t, [](engine::Transform& tr, engine::Vector3 v) { tr.set_local_position(v); }),
             {down, up}, time))
      .with_loops(-1, loopType);
}

void PositionYCycleChanging::on_destroy() { engine::TweenManager::instance().kill_target(transform()->instance_id()); }
