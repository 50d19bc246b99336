/*
 * Keeps a creature standing: whatever state is drawn, only the idle process starts, and walking is
 * an empty override.
 */
#include "board/PassiveBehaviourCatAILogic.h"

#include <limits>

#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"

// The largest float puts the next update so far off that it is never reached in play.
float PassiveBehaviourCatAILogic::GetTimeNextUpdate() { return std::numeric_limits<float>::max(); }

void PassiveBehaviourCatAILogic::TryChangeState() {
  State = static_cast<StateAI>(engine::Random::instance().range(1, 3));
  StartIdleProcess();
}

void PassiveBehaviourCatAILogic::StartIdleProcess() {
  BaseAILogic::StartIdleProcess();
  const float wait = engine::Random::instance().range(1.f, 3.f);
  std::weak_ptr<int> life = Life();
  // Unlike the idle wait of NormalCatAILogic, this sequence is set to real time. The life token
  // again guards the callback against a logic that is gone.
  ProcessOfStateTween = engine::tweens::sequence()
                            .append_interval(wait)
                            .append_callback([this, life] {
                              if (!life.expired()) EndIdleProcess();
                            })
                            .real_time();
}
