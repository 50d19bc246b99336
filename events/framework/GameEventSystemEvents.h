#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "goals/leaderboards/ILeaderboardData.h"

// What the event framework tells the leaderboard screens above it. Each listener subscribes once and leaves when it
// is destroyed; with nobody listening nothing happens. What the framework asks stays in GameEventServices.
class GameEventSystemEvents {
 public:
  using LeaderboardLoader = std::function<std::shared_ptr<ILeaderboardData>()>;

  // The leaderboards are due on the global or the event tab (the player is signed in, the clock synchronised),
  // with the loaders of the event's and the all-events board.
  static inline engine::Event<bool, LeaderboardLoader, LeaderboardLoader> LeaderboardsDueEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("GameEventSystemEvents", [] { LeaderboardsDueEvent.clear(); });
};
