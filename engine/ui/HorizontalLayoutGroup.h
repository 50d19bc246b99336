/*
 * Passes false as LayoutGroup's vertical flag, so the base class treats width as the stacking axis
 * and height as the cross axis.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup, "Engine.UI.HorizontalLayoutGroup")
  ENGINE_CLONEABLE(HorizontalLayoutGroup)

 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

}  // namespace engine
