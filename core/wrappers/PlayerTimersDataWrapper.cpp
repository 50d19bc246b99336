/*
 * Looks up, adds and removes saved timers in one shared list, whose order decides which timer a
 * lookup by kind or the duplicate cleanup picks. The wrapper keeps only a pointer to the record,
 * so after Dispose lookups return null and changes do nothing.
 */
#include "core/wrappers/PlayerTimersDataWrapper.h"

#include <algorithm>
#include <map>

#include "core/time/TimeController.h"

PlayerTimersDataWrapper::PlayerTimersDataWrapper(PlayerTimersData& record) : data(&record) {
  // Only a tree read from the legacy binary form has a SaveTime.
  if (data->SaveTime > 0) data->NewSaveTime = data->SaveTime;
}

std::shared_ptr<TimerObject> PlayerTimersDataWrapper::GetTimer(int index) const {
  if (!data || index < 0 || index >= GetCountOfTimers()) return nullptr;
  return data->Timers[static_cast<size_t>(index)];
}

std::shared_ptr<TimerObject> PlayerTimersDataWrapper::GetTimer(TypeTimer typeTimer) const {
  if (!data) return nullptr;
  for (const auto& timer : data->Timers)
    if (timer && timer->TypeTimer == typeTimer) return timer;
  return nullptr;
}

void PlayerTimersDataWrapper::AddTimer(std::shared_ptr<TimerObject> timer) {
  if (data && timer) data->Timers.push_back(std::move(timer));
}

// Matches the pointer, not the contents, so an equal copy is not removed. A timer not in the list
// is ignored.
void PlayerTimersDataWrapper::RemoveTimer(const std::shared_ptr<TimerObject>& timer) {
  if (!data) return;
  auto it = std::find(data->Timers.begin(), data->Timers.end(), timer);
  if (it != data->Timers.end()) data->Timers.erase(it);
}

// The list is a copy, so a caller may add or remove while walking it, but the timers themselves
// are shared.
std::vector<std::shared_ptr<TimerObject>> PlayerTimersDataWrapper::GetAllTimer() const {
  return data ? data->Timers : std::vector<std::shared_ptr<TimerObject>>{};
}

void PlayerTimersDataWrapper::FixDoubleTimers() {
  if (!data) return;
  ITimeController& time = TimeController::Instance();
  std::map<TypeTimer, std::vector<std::shared_ptr<TimerObject>>> groups;
  for (const auto& timer : data->Timers)
    if (timer) groups[timer->TypeTimer].push_back(timer);
  // The groups hold their own pointers, so removing from the record does not disturb this walk.
  for (auto& [kind, group] : groups) {
    if (group.size() < 2) continue;
    double largest = time.GetTimeLeft(*group.front());
    for (const auto& timer : group) largest = std::max(largest, time.GetTimeLeft(*timer));
    std::shared_ptr<TimerObject> kept;
    // With 50, 99.95 and 100 s left the limit is 99.9, so the second timer stays although the
    // third is longest.
    for (const auto& timer : group)
      if (!kept && time.GetTimeLeft(*timer) >= largest - 0.1) kept = timer;
    for (const auto& timer : group)
      if (timer != kept) RemoveTimer(timer);
  }
}
