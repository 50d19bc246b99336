#pragma once

#include "events/traits/TypeGameEvent.h"
#include "services/analytics/UserProperties.h"

// A world's contribution to the analytics' user properties.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual TypeGameEvent GetTypeGameEvent() const = 0;
  virtual void AddGameEventParamentrsToAnalytics(UserProperties& dic) = 0;
};
