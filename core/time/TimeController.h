#pragma once

#include <memory>

#include "core/time/DummyTimeController.h"
#include "core/time/ITimeController.h"
#include "core/time/SynchronizedTime.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

// The clock and saved-timer service, on the object "TimeController" that
// outlives scene loads. Each frame it completes the saved timers whose end has
// passed on the synchronised clock, then raises OnUpdateEvent.
class TimeController : public engine::Component, public ITimeController {
  ENGINE_COMPONENT(TimeController, "TimeController")

 public:
  // The service once Init ran (a placeholder made before is disposed), else the placeholder.
  static ITimeController& Instance();
  static TimeController* Service() { return instance; }
  static bool IsInit() { return isInit; }
  // Guarded: the start-up hook and PlayerData::Init both call it.
  static void Init();
  static void Destroy();
  // Stamps the timers' save time with the current synchronised time.
  static void Save();

  std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) override;
  void DestroyTimer(const std::shared_ptr<TimerObject>& timer) override;
  void AddTimer(std::shared_ptr<TimerObject> timer) override;
  std::vector<std::shared_ptr<TimerObject>> GetAllTimers() override;
  double GetTimeLeft(const TimerObject& timer) override { return GetTimeLeft(timer, GetCurrentTime()); }
  double GetTimeLeft(const TimerObject& timer, double currentMomentTime) override;
  double GetCurrentTime() override;
  double GetCurrentInterpolatedTime() override;
  void HardSetSyncTime(double time) override;

  SynchronizedTime* SyncTime() const { return syncTime.get(); }

  // The per-frame completion pass.
  void update() override;
  void on_destroy() override;

 protected:
  bool CanCreateTimers() const override { return true; }
  double CreationTime() override { return syncTime ? syncTime->CurrentTime() : 0; }

 private:
  static inline TimeController* instance = nullptr;
  static inline std::unique_ptr<DummyTimeController> dummy;
  static inline bool isInit = false;

  engine::Handle<SynchronizedTime> syncTime;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("TimeController", &TimeController::Destroy);
};
