#include "planets/missions/asteroids/RocketAcceleration.h"

#include "core/time/TimeController.h"
#include "engine/core/Log.h"

namespace AsteroidMinigame {

void RocketAcceleration::OnClick() {
  const auto timer = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
  if (!timer) {
    engine::Log::info("ASTEROIDS: rocket button, no mission timer");
    return;
  }
  engine::Log::infof("ASTEROIDS: rocket button, mission timer {} to {}", timer->TimeStart, timer->TimeEnd);
}

}  // namespace AsteroidMinigame
