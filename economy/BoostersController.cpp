#include "economy/BoostersController.h"

#include "core/time/TimeController.h"

BoostersController::BoostersController() {
  instance = this;
  ITimeController& time = TimeController::Instance();
  const double now = time.GetCurrentTime();
  // The later of two running boosters of one kind wins.
  for (const auto& timer : time.GetAllTimers()) {
    if (!timer || timer->TypeTimer != TypeTimer::BoosterTimer || timer->TimerProperties.empty()) continue;
    if (timer->IsDone || timer->GetProgress(now) >= 1) continue;
    activeBoosters[static_cast<TypeBooster>(timer->TimerProperties[0])] = timer;
  }
}

BoostersController::~BoostersController() {
  if (instance == this) instance = nullptr;
}

bool BoostersController::IsBoosterActive(TypeBooster type) const {
  auto found = activeBoosters.find(type);
  return found != activeBoosters.end() && found->second && !found->second->IsDone;
}
