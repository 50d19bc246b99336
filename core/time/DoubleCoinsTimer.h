#pragma once

#include <memory>
#include <vector>

#include "core/data/TimerObject.h"
#include "core/data/TypeCoins.h"

// The double-coins timer of a coin currency: while it runs, that currency's planets earn twice.
class DoubleCoinsTimer {
 public:
  // The first double-coins timer of that currency, in the given order; a timer without properties belongs to
  // Default. Null when none matches.
  static std::shared_ptr<TimerObject> Find(const std::vector<std::shared_ptr<TimerObject>>& timers, TypeCoins currency);
  // The running one of the coin currency being played, over the time controller's timers.
  static std::shared_ptr<TimerObject> Current();
};
