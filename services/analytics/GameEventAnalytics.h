#pragma once

#include <functional>

#include "services/analytics/UserProperties.h"

// What the analytics ask of the event worlds, which sit above services; app/ plugs them in. Nothing plugged in:
// no event-world key is added. The sessions the worlds count they hear themselves (AnalyticsEvents).
struct GameEventAnalytics {
  // The properties of the event worlds whose analytics are registered.
  std::function<void(UserProperties& dic)> AddGameEventParamentrsToAnalytics;
};
