/*
 * Holds a creature's current state and the sequence that plays it, for derived behaviours to build
 * on. Starting a state kills the previous sequence, and ending one also resets the state to None.
 */
#include "board/BaseAILogic.h"

#include "board/CatsLifeZone.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"

BaseAILogic::BaseAILogic(TypeAI typeAILogic, engine::Transform* catTransform)
    : TypeAILogic(typeAILogic), CatTransform(catTransform), Zone(CatsLifeZone::MainBoard()) {}

BaseAILogic::~BaseAILogic() { KillStateTween(); }

float BaseAILogic::GetTimeNextUpdate() { return engine::Random::instance().range(2.f, 3.f); }

void BaseAILogic::KillStateTween() {
  if (ProcessOfStateTween.is_active()) ProcessOfStateTween.kill();
}

void BaseAILogic::StopStateAILogic() {
  // Killed before the member is reset, because the sequence could not be reached through it
  // afterwards.
  KillStateTween();
  State = StateAI::None;
  ProcessOfStateTween = {};
}

void BaseAILogic::StartIdleProcess() { KillStateTween(); }

void BaseAILogic::EndIdleProcess() { StopStateAILogic(); }

void BaseAILogic::StartWalkProcess() { KillStateTween(); }

void BaseAILogic::EndWalkProcess() { StopStateAILogic(); }
