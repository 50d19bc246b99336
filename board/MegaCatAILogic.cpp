/*
 * Keeps a creature walking between two heights on the zone's centre line. Each walk is one linear
 * tween whose completion runs EndWalkProcess, and that calls TryChangeState, which starts the next
 * walk, so the loop feeds itself until the transform or the logic is gone.
 */
#include "board/MegaCatAILogic.h"

#include <cmath>

#include "board/CatsLifeZone.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kStrokeSeconds = 3;
}  // namespace

float MegaCatAILogic::GetTimeNextUpdate() {
  if (isItFirstUpdate) {
    isItFirstUpdate = false;
    return 0;
  }
  return BaseAILogic::GetTimeNextUpdate();
}

void MegaCatAILogic::TryChangeState() {
  State = StateAI::Walk;
  StartWalkProcess();
}

void MegaCatAILogic::StartWalkProcess() {
  BaseAILogic::StartWalkProcess();
  engine::Transform* node = CatTransform.get();
  if (!node) return;
  engine::Vector3 p = node->local_position();
  p.x = CatsLifeZone::GetCenterOfZone().x;
  node->set_local_position(p);
  const float minY = CatsLifeZone::GetMinYPositionOfSafeLifeZone() * 0.8f;
  const float maxY = CatsLifeZone::GetMaxYPositionOfSafeLifeZone() * 0.02f;
  // The side of zero picks the far end. With minY -4 and maxY 0.1, a start at -2 aims at 0.1 and
  // takes (0.1 + 2) * 3 / 4.1, about 1.5 s, so the speed stays that of a full stroke.
  const float target = p.y > 0 ? minY : maxY;
  const float stroke = std::fabs(minY) + std::fabs(maxY);
  const float duration = stroke > 0 ? (std::fabs(target) + std::fabs(p.y)) * kStrokeSeconds / stroke : 0;
  std::weak_ptr<int> life = Life();
  ProcessOfStateTween =
      engine::tweens::sequence()
          .append(engine::tweens::move_local_y(*node, target, duration).with_ease(engine::Ease::Linear))
          .on_complete([this, life] {
            if (!life.expired()) EndWalkProcess();
          });
}

void MegaCatAILogic::EndWalkProcess() {
  BaseAILogic::EndWalkProcess();
  TryChangeState();
}
