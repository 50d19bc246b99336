/*
 * Picks one currency's double-coins timer out of a timer list by comparing the timer's first
 * property with the currency's number.
 */
#include "core/time/DoubleCoinsTimer.h"

#include "core/settings/CurrencyChangeController.h"
#include "core/time/TimeController.h"

std::shared_ptr<TimerObject> DoubleCoinsTimer::Find(const std::vector<std::shared_ptr<TimerObject>>& timers,
                                                    TypeCoins currency) {
  for (const auto& timer : timers) {
    if (!timer || timer->TypeTimer != TypeTimer::DoubleCoinsTimer) continue;
    // An empty property list reads as 0, so such a timer matches the currency numbered 0.
    const int owner = timer->TimerProperties.empty() ? 0 : timer->TimerProperties.front();
    if (owner == static_cast<int>(currency)) return timer;
  }
  return nullptr;
}

std::shared_ptr<TimerObject> DoubleCoinsTimer::Current() {
  return Find(TimeController::Instance().GetAllTimers(), CurrencyChangeController::GetCurrency());
}
