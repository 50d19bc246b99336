#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "events/traits/TypeGameEvent.h"

// A world's finished season rewarded at the space map's request. The map is made before the worlds' controllers,
// so a request of its first look waits, one a world, until GameEventSystem::Init has made them.
class SeasonRewardRequests {
 public:
  // The running controller's reward, then onDone; without one, the request waits (a later one replaces it).
  static void Reward(TypeGameEvent type, std::function<void()> onDone);
  // The waiting requests, in the order they were made (GameEventSystem::Init, its controllers made).
  static void RewardWaiting();

  static void Reset() { waiting.clear(); }

 private:
  static inline std::vector<std::pair<TypeGameEvent, std::function<void()>>> waiting;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("SeasonRewardRequests", &SeasonRewardRequests::Reset);
};
