#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "events/framework/SeasonInfo.h"
#include "events/traits/TypeGameEvent.h"

// The countdown on an event planet: to the start of a season to come, else to the end of the running one. It
// follows the clock while enabled.
class GameEventTimer : public engine::Component {
  ENGINE_COMPONENT(GameEventTimer, "GameEventSystem.GameEventTimer")

 public:
  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Text> timerText;

  // Two parts: days and hours, hours and minutes, or minutes and seconds.
  static std::string FormatTimeLeft(double secondsLeft);
  // The seconds the text counts down from `now`; 0 without a season.
  static double SecondsLeft(const std::optional<SeasonInfo>& season, double now);

  void Refresh();
  void on_enable() override;
  void on_disable() override;

 private:
  // The actual season when the timer was enabled.
  std::optional<SeasonInfo> seasonInfo;
};
