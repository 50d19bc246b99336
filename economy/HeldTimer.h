#pragma once

#include <memory>

#include "core/data/TimerObject.h"

// A bought effect's one saved timer: each purchase moves its end later, or starts it when none runs.
class HeldTimer {
 public:
  static void Extend(std::shared_ptr<TimerObject>& held, TypeTimer kind, double duration);
};
