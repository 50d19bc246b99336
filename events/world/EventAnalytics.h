#pragma once

#include "events/framework/IAnalytics.h"
#include "events/traits/WorldTraits.h"

// A world's statistics as 22 user properties under the world's prefix: twelve of the running season, ten over
// all seasons.
class EventAnalytics : public IAnalytics {
 public:
  explicit EventAnalytics(const WorldTraits& traits) : traits(&traits) {}

  TypeGameEvent GetTypeGameEvent() const override { return traits->Type; }
  // Throws std::logic_error when a key is there already (two worlds of one prefix in one dictionary).
  void AddGameEventParamentrsToAnalytics(UserProperties& dic) override;

 private:
  const WorldTraits* traits;
};
