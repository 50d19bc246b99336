#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Overrides the size a layout group or fitter takes for this object.
class LayoutElement : public Component {
  ENGINE_COMPONENT(LayoutElement, "Engine.UI.LayoutElement")
  ENGINE_CLONEABLE(LayoutElement)

 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool ignore_layout = false;
  // Negative = not set.
  float preferred_width = -1;
  float preferred_height = -1;

  // The size layouts use for an object: a LayoutElement's values, else a layout
  // group's or a text's preferred size, else its current rect size.
  static Vector2 preferred_size_of(const RectTransform& rt);
  static bool ignored(const GameObject& object);
};

}  // namespace engine
