#include "economy/HeldTimer.h"

#include "core/time/TimeController.h"

void HeldTimer::Extend(std::shared_ptr<TimerObject>& held, TypeTimer kind, double duration) {
  ITimeController& time = TimeController::Instance();
  // A timer the clock already completed no longer runs: its end lies in the past, so the purchase starts anew.
  if (held && held->IsDone) {
    time.DestroyTimer(held);
    held.reset();
  }
  if (held) {
    held->TimeEnd += duration;
    return;
  }
  held = time.CreateTimer(kind, duration);
}
