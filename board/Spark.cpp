/*
 * Flies a spark in two legs and counts the merge when it lands. The pool supplies KillMeAction,
 * through which the spark goes back for reuse.
 */
#include "board/Spark.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kSpin = 1000;
}  // namespace

void Spark::StartMoveFromCatAndJumpToProgress(engine::Vector3 firstPoint, float duration, engine::Vector3 target) {
  engine::Random& random = engine::Random::instance();
  // The halfway point, shifted by up to 0.5 on x and y so that paths differ: from (0, 0) to (4, 6)
  // it lies within 0.5 of (2, 3) on each axis.
  const engine::Vector3 middle{(firstPoint.x + target.x) / 2 + random.range(-1.f, 1.f) * 0.5f,
                               (firstPoint.y + target.y) / 2 + random.range(-1.f, 1.f) * 0.5f,
                               (firstPoint.z + target.z) / 2};
  path = {firstPoint, middle, target};
  engine::Transform& node = *transform();
  if (flight.is_active()) flight.kill();
  engine::Handle<Spark> self(this);
  // The first leg adds to the given time: a duration of 0.6 takes 0.6 / 1.5 = 0.4 s to reach
  // firstPoint, then 0.6 s along the path.
  flight = engine::tweens::sequence()
               .append(engine::tweens::move(node, firstPoint, duration / 1.5f).with_ease(engine::Ease::OutCubic))
               .join(engine::tweens::rotate_z(node, random.range(-kSpin, kSpin), duration / 1.5f))
               .append(engine::tweens::path_move(node, {middle, target}, duration))
               .join(engine::tweens::rotate_z(node, random.range(-kSpin, kSpin), duration))
               .on_complete([self] {
                 if (self) self->Landed();
               });
}

void Spark::Landed() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet && planet->PlanetLevelData) planet->PlanetLevelData->AddMerge();
  path.clear();
  // Comes last, since the pool may hand the spark out again after this call.
  if (KillMeAction) KillMeAction(this);
}

void Spark::on_destroy() {
  if (flight.is_active()) flight.kill();
  KillMeAction = nullptr;
}
