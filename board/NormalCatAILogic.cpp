/*
 * Picks at random between standing and walking, and runs the choice as a tween sequence kept in
 * ProcessOfStateTween. The end of the sequence calls the matching End method of the base logic.
 */
#include "board/NormalCatAILogic.h"

#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"

void NormalCatAILogic::TryChangeState() {
  State = static_cast<StateAI>(engine::Random::instance().range(1, 3));
  if (State == StateAI::Idle) {
    StartIdleProcess();
  } else {
    StartWalkProcess();
  }
}

void NormalCatAILogic::StartIdleProcess() {
  BaseAILogic::StartIdleProcess();
  const float wait = engine::Random::instance().range(1.f, 3.f);
  std::weak_ptr<int> life = Life();
  // The callback holds a bare this, so it checks the life token before it touches the object; the
  // tween may outlast the logic.
  ProcessOfStateTween = engine::tweens::sequence().append_interval(wait).append_callback([this, life] {
    if (!life.expired()) EndIdleProcess();
  });
}

// Without a transform nothing starts, not even the base part. The target is chosen from the
// position held before the base process begins.
void NormalCatAILogic::StartWalkProcess() {
  engine::Transform* node = CatTransform.get();
  if (!node) return;
  const float duration = engine::Random::instance().range(3.f, 4.f);
  const engine::Vector3 at = node->local_position();
  // The target is worked out from the current position before the base process starts. Both axis
  // tweens share one duration, so they arrive together, and z is left alone.
  const engine::Vector2 target = CatGrid::GetTargetPosition(this, Zone.get(), {at.x, at.y});
  BaseAILogic::StartWalkProcess();
  std::weak_ptr<int> life = Life();
  ProcessOfStateTween = engine::tweens::sequence()
                            .append(engine::tweens::move_local_x(*node, target.x, duration))
                            .join(engine::tweens::move_local_y(*node, target.y, duration))
                            .on_complete([this, life] {
                              if (!life.expired()) EndWalkProcess();
                            });
}
