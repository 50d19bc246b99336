#pragma once

#include "engine/core/Log.h"

struct SaveData;

// Changes nothing; says so in the log.
class DummyConfirmer {
 public:
  static void Confirm(SaveData& /*saves*/) {
    engine::Log::warning(
        "Dummy: I finifhed confirming! I'm glad that experiment was finished as successful! Well done!");
  }
};
