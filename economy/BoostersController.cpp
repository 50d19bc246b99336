#include "economy/BoostersController.h"

#include <algorithm>
#include <exception>

#include "core/time/TimeController.h"
#include "economy/BoosterIndicator.h"
#include "engine/core/Log.h"

namespace {
bool IsKnownBooster(TypeBooster type) {
  return std::find(std::begin(BoostersController::AllBoosters), std::end(BoostersController::AllBoosters), type) !=
         std::end(BoostersController::AllBoosters);
}
}  // namespace

BoostersController::BoostersController() {
  instance = this;
  for (TypeBooster type : AllBoosters) {
    activeBoosters[type] = nullptr;
    deadBoosters[type] = nullptr;
  }
  TakeOverSavedBoosters();
  TimeController::Instance().TimerStatusChangedEvent.add(this,
                                                         [this](TimerObject& timer) { TimerEndedHandler(timer); });
}

BoostersController::~BoostersController() {
  TimeController::Instance().TimerStatusChangedEvent.remove_all_of(this);
  if (instance == this) instance = nullptr;
}

void BoostersController::TakeOverSavedBoosters() {
  ITimeController& time = TimeController::Instance();
  const double now = time.GetCurrentTime();
  // A copy: the walk replaces entries of the saved list.
  for (const std::shared_ptr<TimerObject>& saved : time.GetAllTimers()) {
    if (!saved || saved->TypeTimer != TypeTimer::BoosterTimer) continue;
    std::shared_ptr<BoosterTimer> booster;
    try {
      booster = BoosterTimer::FromSaved(*saved);
    } catch (const std::exception& e) {
      // Without its kind it is no booster: it stays in the save as it is.
      engine::Log::errorf("BoostersController: {}", e.what());
      continue;
    }
    if (!IsKnownBooster(booster->BoosterType)) {
      engine::Log::errorf("BoostersController: saved booster of unknown kind {} is left as it is",
                          static_cast<int>(booster->BoosterType));
      continue;
    }
    time.DestroyTimer(saved);
    if (booster->GetProgress(now) >= 1) {
      // It ran out while the game was away: finished, without telling anyone.
      deadBoosters[booster->BoosterType] = booster;
      continue;
    }
    // The typed copy takes the saved one's place, so the clock ends this object.
    activeBoosters[booster->BoosterType] = booster;
    takenOver.push_back(booster);
    time.AddTimer(booster);
  }
}

void BoostersController::TimerEndedHandler(TimerObject& timer) {
  if (timer.TypeTimer != TypeTimer::BoosterTimer) return;
  // Only the typed timers built here are boosters; a plain one the start refused is not.
  auto found = std::find_if(takenOver.begin(), takenOver.end(),
                            [&timer](const std::shared_ptr<BoosterTimer>& b) { return b.get() == &timer; });
  if (found == takenOver.end()) return;
  std::shared_ptr<BoosterTimer> booster = *found;
  takenOver.erase(found);
  ITimeController& time = TimeController::Instance();
  booster->Stop(time.GetCurrentTime());
  const TypeBooster type = booster->BoosterType;
  time.DestroyTimer(booster);
  // An earlier booster of a kind whose later one still runs ends quietly: the kind runs on.
  if (activeBoosters[type] != booster) return;
  deadBoosters[type] = booster;
  activeBoosters[type] = nullptr;
  if (OnBoosterFinished) OnBoosterFinished.invoke(type);
}

bool BoostersController::IsBoosterActive(TypeBooster type) const { return GetActiveBooster(type) != nullptr; }

std::shared_ptr<BoosterTimer> BoostersController::GetActiveBooster(TypeBooster type) const {
  auto found = activeBoosters.find(type);
  return found != activeBoosters.end() ? found->second : nullptr;
}

std::shared_ptr<BoosterTimer> BoostersController::GetDeadBooster(TypeBooster type) const {
  auto found = deadBoosters.find(type);
  return found != deadBoosters.end() ? found->second : nullptr;
}

void BoostersController::AddBoosterIndicator(TypeBooster type, BoosterIndicator& indicator) {
  indicatorList.emplace_back(&indicator);
  if (std::shared_ptr<BoosterTimer> running = GetActiveBooster(type)) indicator.SetTimer(running);
}
