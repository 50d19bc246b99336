/*
 * Writes a season's remaining time into a text as two localized parts. Enabling the timer copies
 * the actual season and subscribes to the clock's update event; each update then runs SecondsLeft
 * and FormatTimeLeft on that copy. A season that ends meanwhile leaves the text at zero until the
 * timer is enabled again.
 */
#include "events/planets/GameEventTimer.h"

#include <cmath>
#include <cstdint>

#include "core/time/TimeController.h"
#include "events/framework/GameEventSystem.h"
#include "kit/Localizator.h"
#include "kit/helpers/FormatText.h"

namespace {

std::string Part(int64_t value, const char* unitKey) {
  return FormatText("{0} {1}", {std::to_string(value), Localizator::Translate(unitKey)});
}

}  // namespace

double GameEventTimer::SecondsLeft(const std::optional<SeasonInfo>& season, double now) {
  if (!season) return 0;
  double left = 0;
  if (season->WillBeStart(now)) {
    left = season->StartDate - now;
  } else if (season->IsInProgress(now)) {
    left = season->EndDate - now;
  }
  return left > 0 ? left : 0;
}

std::string GameEventTimer::FormatTimeLeft(double secondsLeft) {
  // A NaN fails the comparison and becomes 0, and the upper bound keeps the casts to int64_t in
  // range.
  const double r = secondsLeft > 0 ? std::fmin(secondsLeft, 1e15) : 0;
  const auto days = static_cast<int64_t>(r / 86400);
  const auto hours = static_cast<int64_t>(r / 3600) % 24;
  const auto minutes = static_cast<int64_t>(r / 60) % 60;
  const auto seconds = static_cast<int64_t>(r) % 60;
  // 93784 seconds give 1 day and 2 hours, and the rest is dropped; 3725 give 1 hour and 2 minutes.
  if (days > 0) return Part(days, "TimerTextForThePlanet.NewYear") + " " + Part(hours, "timerHour");
  if (hours > 0) return Part(hours, "timerHour") + " " + Part(minutes, "timerMinut");
  return Part(minutes, "timerMinut") + " " + Part(seconds, "timerSec");
}

void GameEventTimer::Refresh() {
  if (!timerText) return;
  timerText->set_text(FormatTimeLeft(SecondsLeft(seasonInfo, TimeController::Instance().GetCurrentTime())));
}

void GameEventTimer::on_enable() {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEvent);
  const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
  seasonInfo = actual ? std::optional<SeasonInfo>(*actual) : std::nullopt;
  TimeController::Instance().OnUpdateEvent.remove_all_of(this);
  TimeController::Instance().OnUpdateEvent.add(this, [this] { Refresh(); });
  Refresh();
}

// The callback holds a bare this, so it must not stay subscribed after the timer is disabled.
void GameEventTimer::on_disable() { TimeController::Instance().OnUpdateEvent.remove_all_of(this); }
