/*
 * Keeps a content rect positioned inside a view rect under drags, wheel steps, code and its own
 * leftover speed. Input handlers and the normalised setters write the content's anchored position
 * directly, while late_update does the rest once per frame: spring back, coasting, speed
 * measurement and the change event. The geometry is compared in viewport space, so layout() runs
 * before bounds are read. calculate_offset is the shared edge rule: it returns the shift that
 * would close a gap between content and view, and each movement type decides what to do with it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Returns a reference, so loops over axis 0 (x) and 1 (y) can write through it as well as read.
float& axis_of(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axis_of(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards target.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The floor keeps the division below finite when the smooth time is zero or negative.
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2.f / smooth_time;
  float x = omega * dt;
  // A cheap rational approximation of exp(-x), which stays between 0 and 1 for any positive step,
  // so long frames do not blow up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or crossed the target; it then lands exactly there and stops
  // instead of swinging past.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// How far the content follows a drag past its edge: less and less the further it goes.
float rubber_delta(float over, float view_size) {
  // With 400 units of view, an overshoot of 100 gives (1 - 1 / 1.1375) * 400, about 48. The result
  // keeps the sign of over and approaches view_size without reaching it.
  if (view_size <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / view_size + 1)) * view_size * (over < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::viewport_rect() const {
  if (RectTransform* v = viewport.get()) return v;
  return game_object() ? game_object()->get_component<RectTransform>() : nullptr;
}

void ScrollRect::layout() const {
  if (RectTransform* v = viewport_rect())
    if (Canvas* c = v->canvas()) c->root_canvas()->update_layout();
}

// In the viewport's own local space, where content_bounds also puts its corners. Without a
// viewport the bounds are empty.
ScrollRect::Bounds ScrollRect::view_bounds() const {
  RectTransform* v = viewport_rect();
  if (!v) return {};
  Rect r = v->rect();
  return {{r.x, r.y}, {r.x_max(), r.y_max()}};
}

ScrollRect::Bounds ScrollRect::content_bounds() const {
  RectTransform* c = content.get();
  RectTransform* v = viewport_rect();
  if (!c || !v) return {};
  // Going through world corners takes the content's scale and rotation into account; the result is
  // the axis-aligned box around them.
  Vector3 w[4];
  c->current_world_corners(w);
  constexpr float big = std::numeric_limits<float>::max();
  Bounds b{{big, big}, {-big, -big}};
  for (auto& p : w) {
    Vector2 l = v->transform()->inverse_transform_point(p).xy();
    b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
    b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
  }
  // Content smaller than the view behaves as if it filled it, placed by its pivot.
  Bounds view = view_bounds();
  // For a view 400 wide and content 300 wide the excess is 100: pivot 0 adds it all on the right,
  // pivot 0.5 adds 50 to each side.
  for (int axis = 0; axis < 2; ++axis) {
    float excess = axis_of(view.size(), axis) - axis_of(b.size(), axis);
    if (excess > 0) {
      float pivot = axis_of(c->pivot(), axis);
      axis_of(b.min, axis) -= excess * pivot;
      axis_of(b.max, axis) += excess * (1 - pivot);
    }
  }
  return b;
}

// Returns the correction needed after the content has moved by delta, or zero on an axis that is
// switched off or has no gap. With the view starting at 0 and the content's left edge at 30, x
// becomes -30.
Vector2 ScrollRect::calculate_offset(Vector2 delta) const {
  Vector2 offset;
  if (movement_type == MovementType::Unrestricted) return offset;
  Bounds view = view_bounds();
  Bounds b = content_bounds();
  Vector2 lo = b.min + delta, hi = b.max + delta;
  if (horizontal) {
    if (lo.x > view.min.x)
      offset.x = view.min.x - lo.x;
    else if (hi.x < view.max.x)
      offset.x = view.max.x - hi.x;
  }
  if (vertical) {
    // The top edge is tested first here, as the left one is for x, so that edge wins if both sides
    // show a gap.
    if (hi.y < view.max.y)
      offset.y = view.max.y - hi.y;
    else if (lo.y > view.min.y)
      offset.y = view.min.y - lo.y;
  }
  return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller worked out for
// it.
void ScrollRect::set_content_position(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 now = c->anchored_position();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->set_anchored_position(position);
}

Vector2 ScrollRect::normalized_position() const {
  layout();
  Bounds view = view_bounds(), b = content_bounds();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    // The scrollable distance. Content of 1000 in a view of 400 hides 600; with the content's
    // lower edge 150 below the view's, the result is 150 / 600 = 0.25. It can leave 0..1 while the
    // content is pulled past an edge.
    float hidden = axis_of(b.size(), axis) - axis_of(view.size(), axis);
    float vmin = axis_of(view.min, axis), cmin = axis_of(b.min, axis);
    // With nothing to scroll the division is meaningless, so the answer is just 0 or 1, depending
    // on whether the content begins before the view.
    axis_of(out, axis) = hidden <= 0.001f ? (vmin > cmin + 0.001f ? 1.f : 0.f) : (vmin - cmin) / hidden;
  }
  return out;
}

void ScrollRect::set_normalized_position(Vector2 p) {
  set_axis(0, p.x);
  set_axis(1, p.y);
}

// The inverse of normalized_position for one axis: it finds where the content's lower edge has to
// be and shifts by the difference. It does not clamp the value or look at the horizontal and
// vertical switches.
void ScrollRect::set_axis(int axis, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  layout();
  Bounds view = view_bounds(), b = content_bounds();
  float hidden = axis_of(b.size(), axis) - axis_of(view.size(), axis);
  float target_min = axis_of(view.min, axis) - value * hidden;
  float delta = target_min - axis_of(b.min, axis);
  // Differences this small leave both position and velocity alone.
  if (std::fabs(delta) < 0.01f) return;
  Vector2 pos = c->anchored_position();
  axis_of(pos, axis) += delta;
  c->set_anchored_position(pos);
  // Otherwise earlier speed would carry the content away from the position just set.
  axis_of(velocity_, axis) = 0;
}

bool ScrollRect::pointer_in_viewport(Vector2 screen, Vector2& local) const {
  RectTransform* v = viewport_rect();
  Canvas* canvas = v ? v->canvas() : nullptr;
  if (!canvas) return false;
  local = v->transform()->inverse_transform_point(canvas->screen_to_world(screen)).xy();
  return true;
}

bool ScrollRect::is_visible(const RectTransform& cell, bool fully) const {
  RectTransform* v = viewport_rect();
  if (!v) return false;
  layout();
  Vector3 w[4];
  cell.current_world_corners(w);
  constexpr float big = std::numeric_limits<float>::max();
  Vector2 lo{big, big}, hi{-big, -big};
  for (auto& p : w) {
    Vector2 l = v->transform()->inverse_transform_point(p).xy();
    lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
    hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
  }
  Bounds view = view_bounds();
  // Touching edges count as inside for the full test, but not as an overlap in the partial one.
  if (fully) return lo.x >= view.min.x && hi.x <= view.max.x && lo.y >= view.min.y && hi.y <= view.max.y;
  return lo.x < view.max.x && hi.x > view.min.x && lo.y < view.max.y && hi.y > view.min.y;
}

void ScrollRect::on_pointer_down(PointerEventData&) {
  // Pressing catches content that is still coasting.
  if (dragging_enabled && is_active_and_enabled()) velocity_ = {};
}

void ScrollRect::on_begin_drag(PointerEventData& data) {
  if (!dragging_enabled || !is_active_and_enabled() || !content) return;
  layout();
  if (!pointer_in_viewport(data.position, pointer_start_)) return;
  // on_drag works from this start pair rather than adding up steps, so edge resistance is applied
  // once to the whole pull and does not accumulate.
  content_start_ = content->anchored_position();
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::on_drag(PointerEventData& data) {
  if (!dragging_) return;
  if (!dragging_enabled || !is_active_and_enabled() || !content) {
    dragging_ = false;
    return;
  }
  layout();
  Vector2 local;
  if (!pointer_in_viewport(data.position, local)) return;
  Vector2 position = content_start_ + (local - pointer_start_);
  // calculate_offset expects a shift from where the content is now, not from where the drag began.
  Vector2 offset = calculate_offset(position - content->anchored_position());
  // This puts the content exactly at the edge. Elastic movement then gives back the damped part of
  // the overshoot: a pull 100 too far in a view of 400 ends about 48 past the edge.
  position += offset;
  if (movement_type == MovementType::Elastic) {
    Bounds view = view_bounds();
    if (offset.x != 0) position.x -= rubber_delta(offset.x, view.size().x);
    if (offset.y != 0) position.y -= rubber_delta(offset.y, view.size().y);
  }
  set_content_position(position);
}

void ScrollRect::on_end_drag(PointerEventData&) { dragging_ = false; }

void ScrollRect::on_scroll(PointerEventData& data) {
  if (!is_active_and_enabled() || !content) return;
  layout();
  Vector2 delta = data.scroll_delta;
  delta.y = -delta.y;  // wheel up shows what is above
  // A view that scrolls one way takes the stronger of the two wheel axes, so a sideways wheel also
  // moves a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchored_position() + delta * scroll_sensitivity;
  // Elastic content may pass the edge here, and late_update springs it back.
  if (movement_type == MovementType::Clamped) position += calculate_offset(position - content->anchored_position());
  set_content_position(position);
}

void ScrollRect::on_disable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::late_update() {
  RectTransform* c = content.get();
  if (!c) return;
  layout();
  float dt = Time::unscaled_delta_time();
  Vector2 offset = calculate_offset({});
  // A held drag owns the position, and a zero time step would move nothing, so both skip the
  // spring and the coasting.
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchored_position();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axis_of(velocity_, axis);
      if (movement_type == MovementType::Elastic && axis_of(offset, axis) != 0) {
        float now = axis_of(position, axis);
        // v refers to velocity_, so the spring starts with the speed of the release and carries
        // its own speed over to the next frame.
        axis_of(position, axis) = smooth_damp(now, now + axis_of(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes slowing independent of frame rate: at a rate of 0.135, a speed of 1000
        // is 135 after one second. Below 1 unit per second it stops.
        v *= std::pow(deceleration_rate, dt);
        if (std::fabs(v) < 1) v = 0;
        axis_of(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_type == MovementType::Clamped) position += calculate_offset(position - c->anchored_position());
    set_content_position(position);
  }
  if (dragging_ && inertia && dt > 0 && has_prev_) {
    // Speed is measured from the movement since the last late_update and blended in, so one uneven
    // frame does not decide the throw; at dt 0.02 the new sample weighs 0.2.
    Vector2 measured = (c->anchored_position() - prev_position_) / dt;
    velocity_ = Vector2::lerp(velocity_, measured, dt * 10);
  }
  Bounds view = view_bounds(), b = content_bounds();
  Vector2 position = c->anchored_position();
  bool changed = !has_prev_ || position != prev_position_ || view.min != prev_view_.min || view.max != prev_view_.max ||
                 b.min != prev_content_.min || b.max != prev_content_.max;
  // The first pass has nothing to compare with, so it just records the state and raises no event.
  bool first = !has_prev_;
  has_prev_ = true;
  prev_position_ = position;
  prev_view_ = view;
  prev_content_ = b;
  // The stored state is updated before listeners run, so content they move is noticed in the next
  // late_update.
  if (changed && !first) on_value_changed.invoke(normalized_position());
}

}  // namespace engine
