/*
 * Fills one calendar card from its world's actual season. Init reads the season, switches between
 * the running and waiting halves and settles the start time that the popup sorts by.
 * UpdateTimeText relies on that start time, so it has to come after Init.
 */
#include "events/calendar/EventCalendarItem.h"

#include "core/time/TimeController.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"

namespace {
double Now() { return TimeController::Instance().GetCurrentTime(); }
}  // namespace

void EventCalendarItem::Init() {
  const double now = Now();
  // Cleared first so that a repeated Init, or a world with no manager or season, keeps nothing
  // from an earlier season.
  eventIsActive = false;
  timeStartEvent = 0;
  timeEndEvent = 0;
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(typeEvent);
  if (const SeasonInfo* season = manager ? manager->GetActualSeason() : nullptr) {
    eventIsActive = season->IsInProgress(now);
    timeEndEvent = season->EndDate;
    timeStartEvent = season->StartDate;
  }
  if (activeState) activeState->set_active(eventIsActive);
  if (noActiveState) noActiveState->set_active(!eventIsActive);
  if (eventIsActive) {
    if (itemRect) itemRect->set_size(ActiveSize);
    if (endTimerText) {
      endTimerText->set_text(Localizator::Translate("EventsCalendarPopup.EndText") + " " +
                             GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(timeEndEvent - now));
      endTimerText->game_object()->set_active(timeEndEvent > 0);
    }
    return;
  }
  if (itemRect) itemRect->set_size(InactiveSize);
  // With now at 1000, a start at 4600 is still to come and the text counts down 3600. A start at
  // 500 that is not running has passed, so the text is hidden.
  const bool comes = timeStartEvent > 0 && timeStartEvent > now;
  if (startTimerText) {
    startTimerText->set_text(Localizator::Translate("EventsCalendarPopup.StartText") + " " +
                             GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(timeStartEvent - now));
    startTimerText->game_object()->set_active(comes);
  }
  // Done last because the countdown above needs the season's real start. A running card returned
  // earlier and keeps its own start for sorting.
  if (!comes) timeStartEvent = NoStart;
}

void EventCalendarItem::UpdateTimeText(int index) {
  if (index <= 0 || !startTimerText) return;
  startTimerText->set_text(Localizator::Translate("EventsCalendarPopup.StartText") + " " +
                           GameHelper::GetTimeStringLikeDay(timeStartEvent - Now()));
}
