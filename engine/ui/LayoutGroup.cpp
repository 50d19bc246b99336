/*
 * Sizes and places a group's children along a main axis chosen by vertical_, with one code path
 * for rows and columns. arrange() collects the children, settles their sizes, hands out spare
 * room, then walks a cursor along the axis. preferred_size() measures the same children without
 * moving them, and nested groups reach it again through LayoutElement::preferred_size_of(). Both
 * record the group's settings when a layout pass is recording.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutReads.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Horizontal share (0 left .. 1 right) and vertical share (0 top .. 1 bottom) of spare room.
Vector2 alignment_fractions(TextAnchor a) {
  // Depends on the enum's order, three columns per row: MiddleRight is 5, giving 5 % 3 * 0.5 = 1
  // across and 5 / 3 * 0.5 = 0.5 down.
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

float& main_of(Vector2& v, bool vertical) { return vertical ? v.y : v.x; }
float& cross_of(Vector2& v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

std::vector<RectTransform*> LayoutGroup::children(const RectTransform& self) const {
  std::vector<RectTransform*> out;
  const Transform* t = self.transform();
  for (std::size_t i = 0; i < t->child_count(); ++i) {
    GameObject* o = t->child(i)->game_object();
    if (!o->active_self() || LayoutElement::ignored(*o)) continue;
    if (auto* rt = o->get_component<RectTransform>()) out.push_back(rt);
  }
  // Reversing the list here, after filtering, keeps measuring and arranging in the same order.
  if (reverse_arrangement) std::reverse(out.begin(), out.end());
  return out;
}

void LayoutGroup::arrange(RectTransform& self) {
  if (LayoutReads* reads = LayoutReads::recording()) reads->read(*this);
  auto kids = children(self);
  if (kids.empty()) return;
  Rect r = self.rect();
  Vector2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  bool control_main = vertical_ ? child_control_height : child_control_width;
  bool control_cross = vertical_ ? child_control_width : child_control_height;
  bool expand_main = vertical_ ? child_force_expand_height : child_force_expand_width;
  bool expand_cross = vertical_ ? child_force_expand_width : child_force_expand_height;

  std::vector<Vector2> sizes;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (RectTransform* k : kids) {
    Vector2 s = k->size();
    Vector2 pref = (control_main || control_cross) ? LayoutElement::preferred_size_of(*k) : s;
    if (control_main) main_of(s, vertical_) = main_of(pref, vertical_);
    // Expansion across the axis fills the inner size outright, even if the child prefers more;
    // without control of that axis the expand flag has no effect.
    if (control_cross) cross_of(s, vertical_) = expand_cross ? cross_of(inner, vertical_) : cross_of(pref, vertical_);
    total += main_of(s, vertical_);
    sizes.push_back(s);
  }
  float room = main_of(inner, vertical_);
  if (control_main && expand_main && total < room) {
    // Spare room is split equally, not by size: room 300 with two children of 100 and spacing 10
    // totals 210, so each gains 45. The total then equals the room, which leaves the cursor
    // starting at 0 for every alignment.
    float extra = (room - total) / static_cast<float>(kids.size());
    for (auto& s : sizes) main_of(s, vertical_) += extra;
    total = room;
  }

  Vector2 frac = alignment_fractions(child_alignment);
  float main_frac = vertical_ ? frac.y : frac.x;
  float cross_frac = vertical_ ? frac.x : frac.y;
  // Negative when the children overflow: centred content then sticks out equally at both ends, and
  // end-aligned content sticks out at the start.
  float cursor = (room - total) * main_frac;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = sizes[i];
    float cross_offset = (cross_of(inner, vertical_) - cross_of(s, vertical_)) * cross_frac;
    // Offsets from the group's top-left corner, x right and y down.
    float x = padding.left + (vertical_ ? cross_offset : cursor);
    float y_down = padding.top + (vertical_ ? cursor : cross_offset);
    RectTransform* k = kids[i];
    k->transform()->set_placed_by_layout(true);
    Vector2 pivot = k->pivot();
    k->set_anchors({0, 1}, {0, 1});
    k->set_size_delta(s);
    // The anchor is the parent's top-left and y runs up, hence the minus. A 40 by 20 child at x
    // 10, y_down 5 with a centred pivot goes to (30, -15).
    k->set_anchored_position({x + s.x * pivot.x, -(y_down + s.y * (1 - pivot.y))});
    cursor += main_of(s, vertical_) + spacing;
  }
}

Vector2 LayoutGroup::preferred_size(const RectTransform& self) const {
  if (LayoutReads* reads = LayoutReads::recording()) reads->read(*this);
  auto kids = children(self);
  bool control_main = vertical_ ? child_control_height : child_control_width;
  bool control_cross = vertical_ ? child_control_width : child_control_height;
  // The empty case is tested first because size() - 1 is unsigned and would wrap to a huge count;
  // arrange() avoids this by returning early.
  float main = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);
  float cross = 0;
  for (RectTransform* k : kids) {
    Vector2 s = k->size();
    Vector2 pref = LayoutElement::preferred_size_of(*k);
    main += control_main ? main_of(pref, vertical_) : main_of(s, vertical_);
    cross = std::max(cross, control_cross ? cross_of(pref, vertical_) : cross_of(s, vertical_));
  }
  Vector2 out;
  main_of(out, vertical_) = main + (vertical_ ? padding.top + padding.bottom : padding.left + padding.right);
  cross_of(out, vertical_) = cross + (vertical_ ? padding.left + padding.right : padding.top + padding.bottom);
  return out;
}

}  // namespace engine
