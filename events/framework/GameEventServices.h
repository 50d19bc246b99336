#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "events/framework/IAnalytics.h"
#include "goals/leaderboards/ILeaderboardData.h"

class BaseGameEventDataWrapper;
struct WorldData;
struct WorldTraits;

// What the event framework asks of the worlds' module and the leaderboard screens, which stand on it: the objects
// it makes for a world and the leaderboards popup. app/ plugs the answers in (app::ConnectGameLayers); unanswered,
// a world gets no save wrapper and no analytics, and the leaderboards do not open.
struct GameEventServiceAnswers {
  using LeaderboardLoader = std::function<std::shared_ptr<ILeaderboardData>()>;

  // The save wrapper of a world's record, made on its first request.
  std::function<std::unique_ptr<BaseGameEventDataWrapper>(WorldData& record)> MakeDataWrapper;
  // The analytics of a world whose traits register them.
  std::function<std::unique_ptr<IAnalytics>(const WorldTraits& traits)> MakeAnalytics;
  // Opens the leaderboards popup on the global or the event tab and hands it the two boards' loaders.
  std::function<void(bool global, LeaderboardLoader eventLoading, LeaderboardLoader globalLoading)> OpenLeaderboards;
};

class GameEventServices {
 public:
  static void Set(GameEventServiceAnswers plugged) { answers = std::move(plugged); }
  static const GameEventServiceAnswers& Get() { return answers; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline GameEventServiceAnswers answers;
};
