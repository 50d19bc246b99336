/*
 * Gives the game one access point for time and saved timers. Instance hands out a placeholder
 * until Init creates the real component, and again after teardown. Timers live in
 * PlayerDataState::DataTimers and the time in SynchronizedTime, so this class mostly forwards
 * calls. Its own work is the pass in update, which marks expired timers done and tells the
 * listeners.
 */
#include "core/time/TimeController.h"

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerTimersDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"

ITimeController& TimeController::Instance() {
  if (instance) {
    if (dummy) {
      dummy->Dispose();
      dummy.reset();
    }
    return *instance;
  }
  if (!dummy) dummy = std::make_unique<DummyTimeController>();
  return *dummy;
}

void TimeController::Init() {
  if (isInit) return;
  engine::Log::info("LOADING: Creating TimeController");
  engine::GameObject* object = engine::GameObject::create("TimeController");
  instance = object->add_component<TimeController>();
  // Called for its side effect: with instance set, it disposes the placeholder along with the
  // listeners added to it.
  Instance();
  instance->syncTime = engine::Handle<SynchronizedTime>(object->add_component<SynchronizedTime>());
  engine::SceneManager::dont_destroy_on_load(object);
  isInit = true;
}

void TimeController::Destroy() {
  if (instance) {
    instance->Dispose();
    engine::GameObject* object = instance->game_object();
    // Cleared before the object is destroyed, so on_destroy finds nothing left to reset.
    instance = nullptr;
    if (object) engine::Object::destroy_immediate(object);
  }
  // The placeholder's listeners do not outlive a teardown either.
  dummy.reset();
  isInit = false;
}

void TimeController::on_destroy() {
  // Covers an object destroyed by other means than Destroy: Init can then run again.
  if (instance == this) {
    instance = nullptr;
    isInit = false;
  }
}

void TimeController::Save() {
  if (PlayerDataState::DataTimers) PlayerDataState::DataTimers->SetSaveTime(Instance().GetCurrentTime());
}

// DataTimers must be set before this call and the three after it.
std::shared_ptr<TimerObject> TimeController::GetTimer(TypeTimer typeTimer) {
  return PlayerDataState::DataTimers->GetTimer(typeTimer);
}
void TimeController::DestroyTimer(const std::shared_ptr<TimerObject>& timer) {
  PlayerDataState::DataTimers->RemoveTimer(timer);
}
void TimeController::AddTimer(std::shared_ptr<TimerObject> timer) {
  PlayerDataState::DataTimers->AddTimer(std::move(timer));
}
std::vector<std::shared_ptr<TimerObject>> TimeController::GetAllTimers() {
  return PlayerDataState::DataTimers->GetAllTimer();
}

double TimeController::GetTimeLeft(const TimerObject& timer, double currentMomentTime) {
  // A paused timer is measured from its PauseTime, so its time left stands still. The result is
  // negative once the end has passed.
  return timer.TimeEnd - (timer.IsPause ? timer.PauseTime : currentMomentTime);
}

double TimeController::GetCurrentTime() { return syncTime ? syncTime->LastSuccessSyncExternalTime : 0; }
double TimeController::GetCurrentInterpolatedTime() { return syncTime ? syncTime->InterpolatedCurrentTime() : 0; }
void TimeController::HardSetSyncTime(double time) {
  if (syncTime) syncTime->SetSynchTime(time);
}

void TimeController::update() {
  // Without timer data OnUpdateEvent is not raised either.
  if (!PlayerDataState::DataTimers) return;
  const double now = GetCurrentTime();
  // The count is read each step: listeners may add or remove timers.
  for (int i = 0; i < PlayerDataState::DataTimers->GetCountOfTimers(); ++i) {
    // This shared pointer keeps the timer alive if a listener removes it from the list.
    std::shared_ptr<TimerObject> timer = PlayerDataState::DataTimers->GetTimer(i);
    if (!timer || timer->IsDone || timer->IsPause) continue;
    // A start after now comes from a save made on a later clock; halving puts the end far in the past.
    if (timer->TimeStart > now) {
      // The length halves too: 1700000100 to 1700000160 becomes 850000050 to 850000080, 30 seconds
      // instead of 60.
      timer->TimeStart *= 0.5;
      timer->TimeEnd *= 0.5;
    }
    if (timer->TimeEnd < now) {
      timer->IsDone = true;
      // Moves the timer to end now with its length kept, so the start is worked out before TimeEnd
      // is overwritten. With 100 to 160 and now 200, it becomes 140 to 200.
      timer->TimeStart = now - (timer->TimeEnd - timer->TimeStart);
      timer->TimeEnd = now;
      TimerStatusChangedEvent.invoke(*timer);
    }
  }
  OnUpdateEvent.invoke();
}
