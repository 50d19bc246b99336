/*
 * Adds a fixed angle on each update, so the turning rate follows the frame rate.
 */
#include "kit/effects/SlowUIRotator.h"

#include <cmath>

#include "engine/core/Transform.h"

void SlowUIRotator::update() {
  engine::Transform& t = *transform();
  engine::Vector3 angles = t.local_euler_angles();
  angles.z = std::fmod(angles.z + speed, 360.f);
  t.set_local_euler_angles(angles);
}
