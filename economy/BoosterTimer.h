#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/TimerObject.h"
#include "economy/TypeBooster.h"

// A running booster: a saved timer of kind BoosterTimer whose first property is the booster's kind.
struct BoosterTimer : TimerObject {
  TypeBooster BoosterType = TypeBooster::Money2xTimer;

  void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) override;
  // Throws std::invalid_argument ("Source timer is not a booster timer: ...") for a timer of another kind or
  // one without its booster kind.
  static std::shared_ptr<BoosterTimer> FromSaved(const TimerObject& source);
};
