/*
 * Turns the object through a coroutine that sleeps, adds one step to the z angle and repeats until
 * the component is gone or disabled.
 */
#include "kit/effects/LoadingAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace {

engine::Routine Turn(engine::Handle<LoadingAnimation> self) {
  while (self) {
    co_await engine::WaitForSeconds{self->speed};
    // The component may have been destroyed during the wait.
    if (!self) co_return;
    engine::Transform& t = *self->transform();
    engine::Vector3 angles = t.local_euler_angles();
    // 320 + 40 wraps to 0.
    angles.z = std::fmod(angles.z + LoadingAnimation::Step, 360.f);
    t.set_local_euler_angles(angles);
  }
}

}  // namespace

void LoadingAnimation::on_enable() {
  stop_all_routines();
  start_routine(Turn(engine::Handle<LoadingAnimation>(this)));
}
