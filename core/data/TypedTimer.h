#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/data/TimerObject.h"
#include "core/data/TypeTimerName.h"

// A timer kind with an extra value rebuilt from its plain saved form: the save writes every timer as a
// TimerObject, so the extra value travels in TimerProperties[0]. A source of another kind, or one without that
// value, is refused with `refusal` followed by its kind and its number of properties.
template <class T>
std::shared_ptr<T> RebuildTypedTimer(const TimerObject& source, TypeTimer kind, const char* refusal) {
  if (source.TypeTimer != kind || source.TimerProperties.empty())
    throw std::invalid_argument(std::string(refusal) + TypeTimerName(source.TypeTimer) + " " +
                                std::to_string(source.TimerProperties.size()));
  auto timer = std::make_shared<T>();
  timer->Initialize(source.TypeTimer, source.TimeStart, source.TimeEnd, source.TimerProperties);
  return timer;
}
