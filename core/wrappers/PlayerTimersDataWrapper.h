#pragma once

#include <memory>
#include <vector>

#include "core/data/PlayerTimersData.h"

// Owns the PlayerTimersData record of the save for the whole run.
class PlayerTimersDataWrapper {
 public:
  explicit PlayerTimersDataWrapper(PlayerTimersData& data);
  PlayerTimersData& GetData() { return *data; }

  int GetCountOfTimers() const { return data ? static_cast<int>(data->Timers.size()) : 0; }
  // None past the end.
  std::shared_ptr<TimerObject> GetTimer(int index) const;
  // The first of the kind, in list order.
  std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) const;
  void AddTimer(std::shared_ptr<TimerObject> timer);
  void RemoveTimer(const std::shared_ptr<TimerObject>& timer);
  std::vector<std::shared_ptr<TimerObject>> GetAllTimer() const;
  double SaveTime() const { return data ? data->NewSaveTime : 0; }
  void SetSaveTime(double value) {
    if (data) data->NewSaveTime = value;
  }
  // Keeps one timer per kind: the first whose time left is within 0.1 s of the kind's largest.
  void FixDoubleTimers();
  void Dispose() { data = nullptr; }

 private:
  PlayerTimersData* data;
};
