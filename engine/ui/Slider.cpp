/*
 * Maps a pointer position to a value and the value back to anchors. Presses and drags go through
 * follow_pointer to a 0..1 fraction, then through set, which clamps, stores, redraws and notifies.
 * Direction affects only the two ends of that path, so the stored value does not depend on it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
bool reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
}  // namespace

// The bounds are ordered first because std::clamp needs low <= high, and min may be set above max.
float Slider::clamp_value(float v) const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_numbers_ ? std::round(v) : v;
}

void Slider::set_min_value(float v) {
  // Setting the value again pulls it into the new range and notifies if it had to move.
  min_ = v;
  set(value_, true);
}
void Slider::set_max_value(float v) {
  max_ = v;
  set(value_, true);
}
void Slider::set_whole_numbers(bool on) {
  whole_numbers_ = on;
  set(value_, true);
}

void Slider::set(float v, bool notify) {
  v = clamp_value(v);
  if (v == value_) {
    // The value is the same but the range may not be: 5 sits at 0.5 of 0..10 and at 0.25 of 0..20.
    update_visuals();
    return;
  }
  value_ = v;
  // Redrawn before the event, so listeners see anchors that match the value.
  update_visuals();
  if (notify) on_value_changed.invoke(v);
}

float Slider::normalized_value() const {
  // Avoids dividing by zero. A range that runs downwards works: 7.5 between 10 and 0 gives -2.5 /
  // -10 = 0.25.
  if (min_ == max_) return 0;
  return math::clamp01((value_ - min_) / (max_ - min_));
}

void Slider::set_normalized_value(float n) { set_value(math::lerp(min_, max_, n)); }

void Slider::update_visuals() {
  float n = normalized_value();
  bool vert = vertical(direction), rev = reversed(direction);
  if (RectTransform* fill = fill_rect.get()) {
    // The fill spans the whole cross axis. At n = 0.25 it covers 0 to 0.25, or 0.75 to 1 when
    // reversed.
    Vector2 lo{0, 0}, hi{1, 1};
    float& lo_axis = vert ? lo.y : lo.x;
    float& hi_axis = vert ? hi.y : hi.x;
    if (rev)
      lo_axis = 1 - n;
    else
      hi_axis = n;
    fill->set_anchors(lo, hi);
  }
  if (RectTransform* handle = handle_rect.get()) {
    // Both anchors meet at the value on the slide axis, while the other axis keeps its own.
    Vector2 lo = handle->anchor_min(), hi = handle->anchor_max();
    float at = rev ? 1 - n : n;
    if (vert)
      lo.y = hi.y = at;
    else
      lo.x = hi.x = at;
    handle->set_anchors(lo, hi);
  }
}

void Slider::follow_pointer(const PointerEventData& data) {
  // The track is the handle's (or fill's) parent area, else the slider itself.
  RectTransform* area = nullptr;
  for (RectTransform* r : {handle_rect.get(), fill_rect.get()})
    if (!area && r && r->transform()->parent())
      area = r->transform()->parent()->game_object()->get_component<RectTransform>();
  if (!area) area = game_object()->get_component<RectTransform>();
  Canvas* canvas = area ? area->canvas() : nullptr;
  if (!canvas) return;
  // The rects read below must be up to date before the pointer is compared with them.
  canvas->root_canvas()->update_layout();
  Vector3 local = area->transform()->inverse_transform_point(canvas->screen_to_world(data.position));
  Rect r = area->rect();
  float size = vertical(direction) ? r.height : r.width;
  if (size <= 0) return;
  // Subtracting the rect's origin makes this independent of the pivot: width 200 starting at -100
  // with the pointer at -50 gives 0.25.
  float n = vertical(direction) ? (local.y - r.y) / size : (local.x - r.x) / size;
  n = math::clamp01(n);
  set_normalized_value(reversed(direction) ? 1 - n : n);
}

void Slider::on_pointer_down(PointerEventData& data) {
  // The base call comes first so that the pressed state is set before value listeners run.
  Selectable::on_pointer_down(data);
  if (is_interactable()) follow_pointer(data);
}

void Slider::on_begin_drag(PointerEventData&) {}

void Slider::on_drag(PointerEventData& data) {
  if (is_interactable()) follow_pointer(data);
}

void Slider::on_enable() {
  Selectable::on_enable();
  update_visuals();
}

}  // namespace engine
