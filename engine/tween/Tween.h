#pragma once

#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Handle to one tween; cheap to copy, safe to keep after the tween dies.
class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;

  // Re-aims a typed tween of the same value type (answers false otherwise); with
  // from_current it plays its full duration again from the current value.
  template <class T>
  bool change_end(T end, bool from_current = true) {
    auto n = live();
    auto* typed = dynamic_cast<ValueTween<T>*>(n.get());
    if (!typed) return false;
    typed->change_end(end, from_current);
    return true;
  }
};

}  // namespace engine
