#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/BoosterTimer.h"
#include "economy/TypeBooster.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

class BoosterIndicator;
struct TimerObject;

// The boosters of the saved timers: per kind the running booster and the last finished one. The main scene makes
// it first of all; it takes the running boosters over as typed timers, ends each when its timer runs out and tells
// the indicators. Nothing of the game starts a booster: they come only from a save that holds one.
class BoostersController {
 public:
  // Every booster kind, for the per-kind maps.
  static constexpr TypeBooster AllBoosters[] = {TypeBooster::Money2xTimer};

  // A booster's timer has ended.
  static inline engine::Event<TypeBooster> OnBoosterFinished;

  // The controller made last, or null while no main scene runs.
  static BoostersController* Instance() { return instance; }

  BoostersController();
  ~BoostersController();
  BoostersController(const BoostersController&) = delete;
  BoostersController& operator=(const BoostersController&) = delete;

  bool IsBoosterActive(TypeBooster type) const;
  // The running booster of that kind, or null.
  std::shared_ptr<BoosterTimer> GetActiveBooster(TypeBooster type) const;
  // The last finished booster of that kind (ended by the clock or found ended at the start), or null.
  std::shared_ptr<BoosterTimer> GetDeadBooster(TypeBooster type) const;
  // The widget shows the booster of its kind at once when one runs.
  void AddBoosterIndicator(TypeBooster type, BoosterIndicator& indicator);

 private:
  void TakeOverSavedBoosters();
  void TimerEndedHandler(TimerObject& timer);

  std::vector<engine::Handle<BoosterIndicator>> indicatorList;
  std::map<TypeBooster, std::shared_ptr<BoosterTimer>> activeBoosters;
  std::map<TypeBooster, std::shared_ptr<BoosterTimer>> deadBoosters;
  // Every running booster this controller put in the saved timers, the superseded ones too.
  std::vector<std::shared_ptr<BoosterTimer>> takenOver;

  // ProcessState: the live object sets it and clears it when destroyed.
  static inline BoostersController* instance = nullptr;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("BoostersController", [] { OnBoosterFinished.clear(); });
};
