#pragma once

#include <map>
#include <memory>

#include "core/data/TimerObject.h"
#include "economy/TypeBooster.h"

// Least form of the boosters: the running booster of each kind, picked up from the saved timers when the main
// scene builds the controller. The booster widgets and the end-of-booster event come with the boosters shop.
class BoostersController {
 public:
  // The controller made last, or null while no main scene runs.
  static BoostersController* Instance() { return instance; }

  BoostersController();
  ~BoostersController();
  BoostersController(const BoostersController&) = delete;
  BoostersController& operator=(const BoostersController&) = delete;

  // A booster counts until the time controller completes its timer.
  bool IsBoosterActive(TypeBooster type) const;

 private:
  // ProcessState: the live object sets it and clears it when destroyed.
  static inline BoostersController* instance = nullptr;
  std::map<TypeBooster, std::shared_ptr<TimerObject>> activeBoosters;
};
