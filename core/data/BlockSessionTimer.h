#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/TimerObject.h"

// The timer of a region locked for a while under "BlockSession"; the planet index travels in its first property.
struct BlockSessionTimer : TimerObject {
  int32_t PlanetIndex = 0;

  void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) override;
  // Throws std::invalid_argument ("Source timer is not a BlockSession timer: ...") for a timer of another kind
  // or one without its planet index.
  static std::shared_ptr<BlockSessionTimer> FromSaved(const TimerObject& source);
};
