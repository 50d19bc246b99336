#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "events/framework/IAnalytics.h"

class BaseGameEventDataWrapper;
struct WorldData;
struct WorldTraits;

// What the event framework asks of the worlds' module, which stands on it: the objects it makes for a world. app/
// plugs the answers in (app::ConnectGameLayers); unanswered, a world gets no save wrapper and no analytics. What
// the framework only tells (the leaderboards are due) is in GameEventSystemEvents.
struct GameEventServiceAnswers {
  // The save wrapper of a world's record, made on its first request.
  std::function<std::unique_ptr<BaseGameEventDataWrapper>(WorldData& record)> MakeDataWrapper;
  // The analytics of a world whose traits register them.
  std::function<std::unique_ptr<IAnalytics>(const WorldTraits& traits)> MakeAnalytics;
};

class GameEventServices {
 public:
  static void Set(GameEventServiceAnswers plugged) { answers = std::move(plugged); }
  static const GameEventServiceAnswers& Get() { return answers; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline GameEventServiceAnswers answers;
};
