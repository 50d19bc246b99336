#pragma once

#include "engine/core/Component.h"

// Saves the game every 3 s of real time, never while an asset bundle loads.
class AutoSaver : public engine::Component {
  ENGINE_COMPONENT(AutoSaver, "AutoSaver")

 public:
  static constexpr double Interval = 3;

  void start() override;

 private:
  engine::Routine AutoSave();
  int saves = 0;  // nothing reads it
};
