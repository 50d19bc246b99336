#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Clips its children's drawing and touches to its rect.
class RectMask : public Component {
  ENGINE_COMPONENT(RectMask, "Engine.UI.RectMask")
  ENGINE_CLONEABLE(RectMask)

 public:
  RectMask() = default;
  RectMask(const RectMask&) = default;

  // Whether an object clips its children: an enabled RectMask, or the viewport of a
  // scroll view on it or on its parent.
  static bool clips(const GameObject& object);
};

}  // namespace engine
