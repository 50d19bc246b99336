/*
 * Answers the season questions that take no time by passing the synchronised clock's current time
 * to their overloads.
 */
#include "events/framework/SeasonInfo.h"

#include "core/time/TimeController.h"

bool SeasonInfo::WillBeStart() const { return WillBeStart(TimeController::Instance().GetCurrentTime()); }
bool SeasonInfo::IsInProgress() const { return IsInProgress(TimeController::Instance().GetCurrentTime()); }
bool SeasonInfo::IsFinished() const { return IsFinished(TimeController::Instance().GetCurrentTime()); }
