/*
 * Keeps no timers: lookups come back null or empty, and added timers are dropped.
 */
#pragma once

#include <limits>

#include "core/time/ITimeController.h"

// Answers for the time controller until the real one exists.
class DummyTimeController : public ITimeController {
 public:
  std::shared_ptr<TimerObject> GetTimer(TypeTimer) override { return nullptr; }
  void DestroyTimer(const std::shared_ptr<TimerObject>&) override {}
  void AddTimer(std::shared_ptr<TimerObject>) override {}
  std::vector<std::shared_ptr<TimerObject>> GetAllTimers() override { return {}; }
  // The largest double, so a check for an expired timer does not find one.
  double GetTimeLeft(const TimerObject&) override { return std::numeric_limits<double>::max(); }
  double GetTimeLeft(const TimerObject&, double) override { return std::numeric_limits<double>::max(); }
  double GetCurrentTime() override { return std::numeric_limits<double>::max(); }
  double GetCurrentInterpolatedTime() override { return 0; }
  void HardSetSyncTime(double) override {}

 protected:
  // Makes CreateTimer return null before it calls AddTimer, which would drop the timer while the
  // caller still held it.
  bool CanCreateTimers() const override { return false; }
  double CreationTime() override { return 0; }
};
