/*
 * Answers the base widget's questions from the shared mega tap timer.
 */
#include "economy/MegaTapTimer.h"

#include "economy/MegaTapController.h"

bool MegaTapTimer::IsOn() { return MegaTapController::IsActive(); }
double MegaTapTimer::TimeLeft() { return MegaTapController::GetTimeLeft(); }
