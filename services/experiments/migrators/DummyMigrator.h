#pragma once

#include "engine/core/Log.h"

struct SaveData;

// Changes nothing; says so in the log.
class DummyMigrator {
 public:
  static void Migrate(SaveData& /*saves*/) { engine::Log::warning("Dummy: I complited migration! It was hard..."); }
};
