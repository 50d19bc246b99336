#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Stacks the active children by sibling index along one axis, with padding and spacing.
// Children get top-left anchors; with child_control_* their size is set too (their
// preferred size, stretched to fill when child_force_expand_* is on).
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool child_control_width = false;
  bool child_control_height = false;
  bool child_force_expand_width = false;
  bool child_force_expand_height = false;
  bool reverse_arrangement = false;

  // Places the children inside `self` (the group's own rect).
  void arrange(RectTransform& self);
  // Room the children need with padding and spacing.
  Vector2 preferred_size(const RectTransform& self) const;

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
  LayoutGroup(const LayoutGroup&) = default;

 private:
  std::vector<RectTransform*> children(const RectTransform& self) const;
  bool vertical_;
};

}  // namespace engine
