/*
 * Adds the booster's kind to a saved timer by reading it from the first timer property.
 */
#include "economy/BoosterTimer.h"

#include <utility>

#include "core/data/TypedTimer.h"

void BoosterTimer::Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) {
  TimerObject::Initialize(typeTimer, timeStart, timeEnd, std::move(args));
  // With no properties the kind stays at its default, Money2xTimer.
  if (!TimerProperties.empty()) BoosterType = static_cast<TypeBooster>(TimerProperties[0]);
}

std::shared_ptr<BoosterTimer> BoosterTimer::FromSaved(const TimerObject& source) {
  return RebuildTypedTimer<BoosterTimer>(source, ::TypeTimer::BoosterTimer, "Source timer is not a booster timer: ");
}
