#pragma once

#include <functional>

#include "services/analytics/UserProperties.h"

// What the analytics ask of the event worlds, which sit above services; app/ plugs them in. Nothing plugged in:
// no event session is counted and no event-world key is added.
struct GameEventAnalytics {
  // At every session start, whether or not analytics may send: the running raptor world counts one more session.
  std::function<void()> CountEventSession;
  // The properties of the event worlds whose analytics are registered.
  std::function<void(UserProperties& dic)> AddGameEventParamentrsToAnalytics;
};
