#pragma once

#include "engine/core/Component.h"

// Notices a player who does nothing: no touch and no held mouse button for 10 s, then 25 s, of game time (so a
// paused game does not count). The longest stretch is recorded for the do-nothing achievement; once 25 s are
// recorded it watches no more, in this run or any later one.
class IdleController : public engine::Component {
  ENGINE_COMPONENT(IdleController, "Controllers.IdleController")

 public:
  static constexpr double FirstIdleSeconds = 10;
  static constexpr double LongIdleSeconds = 25;

  void start() override;
  void update() override;
  bool IsDone() const { return done; }

 private:
  double lastTouchTime = 0;
  bool done = false;
  bool started = false;
};
