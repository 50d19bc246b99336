#pragma once

#include <cstdint>
#include <vector>

#include "core/data/TypeTimer.h"
#include "engine/json/Record.h"

// A saved timer in synchronised seconds. Timer kinds with extra data derive from it and keep that data in the
// first entry of TimerProperties, because the save writes every timer as a plain TimerObject.
struct TimerObject {
  ::TypeTimer TypeTimer = ::TypeTimer::None;
  double TimeStart = 0;
  double TimeEnd = 0;
  double PauseTime = 0;  // not saved
  bool IsDone = false;   // not saved
  bool IsPause = false;  // not saved
  std::vector<int32_t> TimerProperties;

  TimerObject() = default;
  TimerObject(const TimerObject&) = default;
  TimerObject& operator=(const TimerObject&) = default;
  TimerObject(TimerObject&&) = default;
  TimerObject& operator=(TimerObject&&) = default;
  virtual ~TimerObject() = default;

  virtual void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args);

  // Completes the timer now, keeping its duration.
  void Stop(double now);
  // The time left is the same after a pause as before it.
  void SetPause(bool value, double now);
  // 1 when done; not clamped otherwise.
  float GetProgress(double now) const;
  void Restart(double now);
  void RestartWithNewDuration(double now, double duration);
  void SetCurrentProgress(float amount, double now);
  double GetFullTime() const { return TimeEnd - TimeStart; }
};
ENGINE_RECORD(TimerObject, TypeTimer, TimeStart, TimeEnd, TimerProperties)
