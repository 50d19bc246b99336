#pragma once

#include <memory>
#include <vector>

#include "engine/core/ProcessState.h"
#include "events/framework/IAnalytics.h"

// The worlds' analytics that add user properties. Only the Ocean world registers its own, when that world comes.
class AnalyticsManager {
 public:
  static AnalyticsManager& Instance() {
    if (!instance) instance = std::make_unique<AnalyticsManager>();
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
