/*
 * Turns anchors, pivot, size delta and anchored position into a local rect and a Transform
 * position. Rects are worked out from the parent's rect upwards and cached against the TreeChanges
 * generation, while positions are written by place_transform(), which also remembers what it
 * wrote. That remembered position lets later calls fold outside moves of the Transform into
 * anchored_position_. Most reads settle pending layout first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::create(std::string name, Transform* parent) {
  return GameObject::create(std::move(name), parent)->add_component<RectTransform>();
}

Vector2 RectTransform::anchored_position() const {
  TreeChanges::settle();
  if (!applied_ || !game_object()) return anchored_position_;
  // If layout wrote x 50 and a tween has since moved the Transform to 58, the 8 units are added to
  // the stored position.
  return anchored_position_ + (transform()->local_position().xy() - applied_position_);
}

void RectTransform::set_anchored_position(Vector2 v) {
  // Compares with the getter, not the field, so a Transform move not yet taken in counts as a
  // difference.
  if (game_object() && v != anchored_position()) TreeChanges::moved(*game_object());
  anchored_position_ = v;
  // Drop any move of the Transform not yet taken in: this value wins.
  applied_ = false;
  if (game_object()) apply_to_transform();
}

void RectTransform::stretch() {
  set_anchors({0, 0}, {1, 1});
  set_size_delta({});
  set_anchored_position({});
}

// The anchors already contribute their span of the parent, so only the rest goes in the delta:
// anchors 0..1 in a 400-wide parent and a size of 300 give -100.
void RectTransform::set_size_with_current_anchors(Axis axis, float size) {
  Rect p = parent_rect();
  Vector2 delta = size_delta_;
  if (axis == Axis::Horizontal)
    delta.x = size - (anchor_max_.x - anchor_min_.x) * p.width;
  else
    delta.y = size - (anchor_max_.y - anchor_min_.y) * p.height;
  set_size_delta(delta);
}

void RectTransform::set_size(Vector2 size) {
  set_size_with_current_anchors(Axis::Horizontal, size.x);
  set_size_with_current_anchors(Axis::Vertical, size.y);
}

Rect RectTransform::parent_rect() const {
  Transform* parent = transform()->parent();
  if (!parent) return {};
  auto* prt = parent->game_object()->get_component<RectTransform>();
  return prt ? prt->rect() : Rect{};
}

Rect RectTransform::rect_in(Rect p) const {
  Vector2 size = mul(anchor_max_ - anchor_min_, {p.width, p.height}) + size_delta_;
  // The pivot is the local origin: a 100 by 40 rect with a centred pivot starts at (-50, -20).
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  TreeChanges::settle();
  const std::uint64_t now = TreeChanges::generation();
  if (rect_generation_ == now) return rect_;
  auto* own_canvas = game_object() ? game_object()->get_component<Canvas>() : nullptr;
  // A top-level canvas covers the screen as it is now: its size is not kept.
  if (own_canvas && own_canvas->is_top_level()) {
    Vector2 size = own_canvas->canvas_size();
    return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
  }
  Rect r = rect_in(parent_rect());
  // Asking the parent may not change the tree, but keep only what holds for the generation it was asked in.
  if (TreeChanges::generation() == now) {
    rect_ = r;
    rect_generation_ = now;
  }
  return r;
}

Rect RectTransform::place_in(Rect parent) {
  place_transform(parent);
  Rect r = rect_in(parent);
  rect_ = r;
  // Stamped after the Transform is written, so the kept rect carries the generation current at
  // that point.
  rect_generation_ = TreeChanges::generation();
  return r;
}

Vector2 RectTransform::anchor_point_in(Rect p) const {
  Vector2 origin{p.x, p.y}, psize{p.width, p.height};
  Vector2 amin = origin + mul(anchor_min_, psize);
  Vector2 amax = origin + mul(anchor_max_, psize);
  // With anchors at 0.25 and 0.75 of a parent spanning -200..200, the anchors sit at -100 and 100,
  // and a pivot of 0.5 picks 0 before the anchored position is added.
  return amin + mul(amax - amin, pivot_) + anchored_position_;
}

void RectTransform::place_transform(Rect parent) {
  Transform* t = transform();
  Vector3 lp = t->local_position();
  // Must run before the target is computed, or writing the new position would wipe out a move made
  // directly on the Transform. The z value is left as it was.
  if (applied_) anchored_position_ += lp.xy() - applied_position_;
  Vector2 target = anchor_point_in(parent);
  t->set_local_position({target.x, target.y, lp.z});
  t->set_laid_out();
  applied_position_ = target;
  applied_ = true;
}

void RectTransform::apply_to_transform() {
  auto* own_canvas = game_object()->get_component<Canvas>();
  if (own_canvas && own_canvas->is_outermost()) {
    // An outermost canvas that is off stays where it was placed last.
    if (own_canvas->enabled()) own_canvas->update_layout();
    return;
  }
  place_transform(parent_rect());
}

// Collects ancestors from this object up, stopping at the outermost canvas or at the first object
// without a RectTransform, then places them in reverse so that parents come before children. The
// canvas gets place_root() because apply_to_transform() would start its full layout pass.
void RectTransform::apply_chain() {
  std::vector<RectTransform*> chain;
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* rt = t->game_object()->get_component<RectTransform>();
    if (!rt) break;
    chain.push_back(rt);
    auto* c = t->game_object()->get_component<Canvas>();
    if (c && c->is_outermost()) break;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto* c = (*it)->game_object()->get_component<Canvas>();
    if (c && c->is_outermost()) {
      if (c->enabled()) c->place_root();
    } else {
      (*it)->apply_to_transform();
    }
  }
}

// The search starts at this object itself and passes over disabled canvases.
Canvas* RectTransform::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->game_object()->get_component<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void RectTransform::world_corners(Vector3 out[4]) const {
  auto* self = const_cast<RectTransform*>(this);  // the layout pass only refreshes derived positions
  if (Canvas* c = canvas())
    c->root_canvas()->update_layout();
  else
    self->apply_chain();
  current_world_corners(out);
}

void RectTransform::current_world_corners(Vector3 out[4]) const {
  TreeChanges::settle();
  Rect r = rect();
  const Transform* t = transform();
  out[0] = t->transform_point({r.x, r.y, 0});
  out[1] = t->transform_point({r.x, r.y_max(), 0});
  out[2] = t->transform_point({r.x_max(), r.y_max(), 0});
  out[3] = t->transform_point({r.x_max(), r.y, 0});
}

Rect RectTransform::screen_rect() const {
  Vector3 w[4];
  current_world_corners(w);
  Canvas* c = canvas();
  // The bounds start inside out, so the first corner replaces both; taking the min and max of all
  // four keeps the result right for rotated rects.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (auto& p : w) {
    Vector2 s = c ? c->world_to_screen(p) : p.xy();
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::awake() { transform()->set_laid_out(); }

void RectTransform::force_update_canvases() {
  auto canvases = Canvas::all_active();  // a copy: layout may not change it, but be safe
  for (Canvas* c : canvases) c->update_layout();
}

}  // namespace engine
