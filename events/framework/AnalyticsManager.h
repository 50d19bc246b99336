#pragma once

#include <memory>
#include <vector>

#include "engine/core/ProcessState.h"
#include "events/framework/GameEventServices.h"
#include "events/framework/IAnalytics.h"
#include "events/framework/WorldRows.h"

// The worlds' analytics that add user properties: made on first use for the worlds whose traits register them.
class AnalyticsManager {
 public:
  static AnalyticsManager& Instance() {
    if (!instance) {
      instance = std::make_unique<AnalyticsManager>();
      const auto& make = GameEventServices::Get().MakeAnalytics;
      for (const WorldTraits* traits : WorldRows::All)
        if (traits->RegistersAnalytics && make) instance->Register(make(*traits));
    }
    return *instance;
  }
  // Every registered analytics of the world `gameEventName` adds its properties.
  void AddGameEventParamentrsToAnalytics(TypeGameEvent gameEventName, UserProperties& dic) {
    for (const auto& analytics : gameEventsAnalytics)
      if (analytics->GetTypeGameEvent() == gameEventName) analytics->AddGameEventParamentrsToAnalytics(dic);
  }
  void Register(std::unique_ptr<IAnalytics> analytics) { gameEventsAnalytics.push_back(std::move(analytics)); }

 private:
  std::vector<std::unique_ptr<IAnalytics>> gameEventsAnalytics;
  static inline std::unique_ptr<AnalyticsManager> instance;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("AnalyticsManager", [] { instance.reset(); });
};
