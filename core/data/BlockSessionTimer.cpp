/*
 * Adds a planet index to the common timer data, reading it from the first timer property.
 */
#include "core/data/BlockSessionTimer.h"

#include <utility>

#include "core/data/TypedTimer.h"

void BlockSessionTimer::Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) {
  // The base call comes first because args is moved into it; afterwards the values are read from
  // TimerProperties. Properties {7, 2} give planet 7, and none give 0.
  TimerObject::Initialize(typeTimer, timeStart, timeEnd, std::move(args));
  PlanetIndex = TimerProperties.empty() ? 0 : TimerProperties[0];
}

std::shared_ptr<BlockSessionTimer> BlockSessionTimer::FromSaved(const TimerObject& source) {
  return RebuildTypedTimer<BlockSessionTimer>(source, ::TypeTimer::BlockSessionTimer,
                                              "Source timer is not a BlockSession timer: ");
}
