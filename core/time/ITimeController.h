#pragma once

#include <memory>
#include <vector>

#include "core/data/TimerObject.h"
#include "engine/core/Event.h"

// The clock and saved-timer service as the game reaches it.
class ITimeController {
 public:
  virtual ~ITimeController() = default;

  // The timer that has just completed.
  engine::Event<TimerObject&> TimerStatusChangedEvent;
  // Once per frame, after the completion pass.
  engine::Event<> OnUpdateEvent;

  virtual std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) = 0;
  virtual void DestroyTimer(const std::shared_ptr<TimerObject>& timer) = 0;
  virtual void AddTimer(std::shared_ptr<TimerObject> timer) = 0;
  virtual std::vector<std::shared_ptr<TimerObject>> GetAllTimers() = 0;
  virtual double GetTimeLeft(const TimerObject& timer) = 0;
  virtual double GetTimeLeft(const TimerObject& timer, double currentMomentTime) = 0;
  virtual double GetCurrentTime() = 0;
  virtual double GetCurrentInterpolatedTime() = 0;
  virtual void HardSetSyncTime(double time) = 0;

  // A new timer of kind T from now for `duration` seconds, appended to the
  // saved list; none from the placeholder.
  template <class T = TimerObject>
  std::shared_ptr<T> CreateTimer(TypeTimer typeTimer, double duration, std::vector<int32_t> args = {}) {
    if (!CanCreateTimers()) return nullptr;
    auto timer = std::make_shared<T>();
    double now = CreationTime();
    timer->Initialize(typeTimer, now, now + duration, std::move(args));
    AddTimer(timer);
    return timer;
  }

  void Dispose() {
    TimerStatusChangedEvent.clear();
    OnUpdateEvent.clear();
  }

 protected:
  virtual bool CanCreateTimers() const = 0;
  virtual double CreationTime() = 0;
};
