/*
 * Adds nothing to LayoutGroup but the fixed constructor argument true; the arranging itself is the
 * base class's work.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup")
  ENGINE_CLONEABLE(VerticalLayoutGroup)

 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine
