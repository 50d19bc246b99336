/*
 * Measures the time since the last held pointer on each update and records two idle steps in the
 * achievement data.
 */
#include "goals/IdleController.h"

#include "core/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void IdleController::start() {
  PlayerAchievementDataWrapper* achievements = PlayerData::DataAchievement.get();
  if (!achievements) return;
  started = true;
  lastTouchTime = engine::Time::time();
  done = achievements->PlayerAlreadyDidNothing();
}

void IdleController::update() {
  PlayerAchievementDataWrapper* achievements = PlayerData::DataAchievement.get();
  if (!started || done || !achievements) return;
  const double now = engine::Time::time();
  if (engine::Input::any_pointer_held()) lastTouchTime = now;
  const double idle = now - lastTouchTime;
  // After 12 s idle this writes 10 on every update; past 25 s it writes 10 and then 25, so the
  // larger value comes last.
  if (idle > FirstIdleSeconds) achievements->SetIdleTime(static_cast<int32_t>(FirstIdleSeconds));
  if (idle > LongIdleSeconds) {
    achievements->SetIdleTime(static_cast<int32_t>(LongIdleSeconds));
    done = true;
  }
}
