/*
 * Implements a timer as a start and an end on a clock the caller supplies, so no method reads the
 * time itself. Every change moves both ends together to keep the duration, except where a new one
 * is given. Initialize sets the span but leaves the done and pause flags alone.
 */
#include "core/data/TimerObject.h"

#include <utility>

void TimerObject::Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) {
  TypeTimer = typeTimer;
  TimeStart = timeStart;
  TimeEnd = timeEnd;
  TimerProperties = std::move(args);
}

void TimerObject::Stop(double now) {
  IsDone = true;
  // Must run before TimeEnd is overwritten, as it needs the old duration. With 100 to 200 stopped
  // at 150, the span becomes 50 to 150.
  TimeStart = now - (TimeEnd - TimeStart);
  TimeEnd = now;
}

void TimerObject::SetPause(bool value, double now) {
  if (IsPause == value) return;
  if (value) {
    PauseTime = now;
  } else {
    // Moves the end by the length of the pause. With 100 to 200 paused at 130 and resumed at 150,
    // the end becomes 220 and the start 120, leaving 70 as before.
    const double end = TimeEnd - PauseTime + now;
    TimeStart = end - (TimeEnd - TimeStart);
    TimeEnd = end;
  }
  IsPause = value;
}

float TimerObject::GetProgress(double now) const {
  if (IsDone) return 1.0f;
  // While paused the clock is frozen at PauseTime, so progress stands still.
  const double t = IsPause ? PauseTime : now;
  return static_cast<float>(1.0 - (TimeEnd - t) / (TimeEnd - TimeStart));
}

void TimerObject::Restart(double now) {
  const double duration = TimeEnd - TimeStart;
  IsDone = false;
  IsPause = false;
  TimeStart = now;
  TimeEnd = now + duration;
}

void TimerObject::RestartWithNewDuration(double now, double duration) {
  IsDone = false;
  IsPause = false;
  TimeStart = now;
  TimeEnd = now + duration;
}

void TimerObject::SetCurrentProgress(float amount, double now) {
  const double duration = TimeEnd - TimeStart;
  // With a duration of 100, an amount of 0.25 and now at 1000, the span becomes 975 to 1075, and
  // GetProgress(1000) gives 0.25 if the timer is neither done nor paused.
  TimeStart = now - duration * amount;
  TimeEnd = TimeStart + duration;
}
