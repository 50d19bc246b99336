#pragma once

#include <memory>

#include "engine/core/Event.h"

// The clock and saved-timer service, kept for the whole run.
class TimeController {
 public:
  // Guarded: the start-up hook and PlayerData::Init both call it.
  static void Init();
  static TimeController* Instance() { return instance.get(); }
  static void Destroy();
  // Stamps the timers' save time with the current synchronised time.
  static void Save();

  double LastSaveTime() const { return lastSaveTime; }
  engine::Event<> UpdateEvent;

 private:
  static std::unique_ptr<TimeController> instance;
  double lastSaveTime = 0;
};
