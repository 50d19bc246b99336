#pragma once

#include "engine/core/Log.h"

struct SaveData;

// Changes nothing; says so in the log.
class DummyReverter {
 public:
  static void Revert(SaveData& /*saveData*/) {
    engine::Log::warning("Dummy: I finished reverting ! I'm sad that experiment is failed =(");
  }
};
