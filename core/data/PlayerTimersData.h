#pragma once

#include <memory>
#include <vector>

#include "core/data/TimerObject.h"
#include "engine/json/Record.h"

struct PlayerTimersData {
  // Held by pointer: an entry may be a derived timer kind, which is written as its plain TimerObject part.
  std::vector<std::shared_ptr<TimerObject>> Timers;
  double SaveTime = 0;  // not saved; only the legacy binary save filled it
  double NewSaveTime = 0;
};
ENGINE_RECORD(PlayerTimersData, Timers, NewSaveTime)
