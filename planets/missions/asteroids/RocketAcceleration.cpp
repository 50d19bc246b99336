/*
 * Looks up the mission timer on each click and logs its start and end, or logs that there is none.
 */
#include "planets/missions/asteroids/RocketAcceleration.h"

#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"

namespace AsteroidMinigame {

// The default is false, so the button stays hidden where the setting is absent.
bool RocketAcceleration::IsShown() { return engine::Config::instance().get_bool("DeveloperControls", false); }

void RocketAcceleration::OnClick() {
  // Warnings, as the other developers' controls write theirs.
  engine::Log::warning("ASTEROIDS: rocket acceleration button");
  const auto timer = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
  if (!timer) {
    engine::Log::warning("ASTEROIDS: no mission timer");
    return;
  }
  engine::Log::warningf("ASTEROIDS: mission timer {} to {}", timer->TimeStart, timer->TimeEnd);
}

}  // namespace AsteroidMinigame
