#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "kit/popups/BasePopup.h"

// One waiting request of the lonely queue.
struct QueueItem {
  engine::Handle<BasePopup> Prefab;  // empty when the type has no template
  float Delay = 0;
  std::function<bool()> ConditionForOpening;  // absent: always
  std::function<void(BasePopup*)> OnStartOpenCallback;
  std::string Key;  // one request a type and key
};
