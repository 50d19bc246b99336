#include "engine/render/DrawCuller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Few covers are kept: a frame's opaque layers are a background or two and a full-screen panel.
constexpr std::size_t kMaxCovers = 4;

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  double area() const { return empty() ? 0 : double(x1 - x0) * double(y1 - y0); }
  Box grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
  bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

Box box_of(const Rect& r) {
  return {std::min(r.x, r.x_max()), std::min(r.y, r.y_max()), std::max(r.x, r.x_max()), std::max(r.y, r.y_max())};
}

Box meet(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// A hole smaller than this is not worth the extra pieces.
constexpr double kLeastHole = 64 * 64;

bool whole_pixel(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

bool whole_turns(float degrees) {
  float turns = degrees / 360.f;
  return std::fabs(turns - std::round(turns)) < 1e-6f;
}

}  // namespace

int DrawCuller::alpha_byte(float a) { return static_cast<int>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f)); }

Rect DrawCuller::quad_bounds(const QuadItem& q, const Rect& part) {
  float hw = q.size.x / 2, hh = q.size.y / 2;
  Vector2 pivot{(q.pivot.x - 0.5f) * q.size.x, (q.pivot.y - 0.5f) * q.size.y};
  float rad = q.rotation * math::kDeg2Rad;
  float c = std::cos(rad), s = std::sin(rad);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const float l = -hw + part.x * q.size.x, r = -hw + part.x_max() * q.size.x;
  const float b = -hh + part.y * q.size.y, t = -hh + part.y_max() * q.size.y;
  const Vector2 corners[4] = {{l, b}, {r, b}, {r, t}, {l, t}};
  for (int i = 0; i < 4; ++i) {
    Vector2 v = corners[i] - pivot;
    float x = q.center.x + pivot.x + v.x * c - v.y * s;
    float y = q.center.y + pivot.y + v.x * s + v.y * c;
    if (i == 0 || x < x0) x0 = x;
    if (i == 0 || x > x1) x1 = x;
    if (i == 0 || y < y0) y0 = y;
    if (i == 0 || y > y1) y1 = y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rect> DrawCuller::drawn_round(const Rect& box, const Rect& hole) {
  const Box b = box_of(box), h = meet(box_of(hole), b);
  if (h.empty()) return {box};
  std::vector<Rect> out;
  auto add = [&](Box p) {
    if (!p.empty()) out.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
  };
  add({b.x0, b.y0, b.x1, h.y0});
  add({b.x0, h.y1, b.x1, b.y1});
  add({b.x0, h.y0, h.x0, h.y1});
  add({h.x1, h.y0, b.x1, h.y1});
  return out;
}

DrawCuller::Result DrawCuller::cull(const DrawList& list, Vector2 frame_size) const {
  const auto& items = list.items();
  Result result;
  result.drawn.assign(items.size(), true);
  result.hole.assign(items.size(), Rect{});
  const Box frame{0, 0, frame_size.x, frame_size.y};

  // Each item's clip, from the pushes before it.
  std::vector<Box> clip_of(items.size(), frame);
  std::vector<Box> clips{frame};
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (auto* push = std::get_if<PushClipItem>(&items[i])) {
      clips.push_back(meet(clips.back(), box_of(push->rect)));
    } else if (std::holds_alternative<PopClipItem>(items[i])) {
      if (clips.size() > 1) clips.pop_back();
    }
    clip_of[i] = clips.back();
  }

  std::vector<Box> covers;
  auto hidden = [&](const Box& b) {
    for (const Box& c : covers)
      if (b.inside(c)) return true;
    return false;
  };
  auto add_cover = [&](const Box& drawn) {
    // Edge pixels may be partly covered or filtered: only the pixels well inside count, except at the frame's
    // own edges, past which there is nothing to show.
    // A cover within half a pixel of an edge paints the edge pixels' centres.
    Box b = drawn.grown(-1);
    if (drawn.x0 < frame.x0 + 0.5f) b.x0 = frame.x0;
    if (drawn.y0 < frame.y0 + 0.5f) b.y0 = frame.y0;
    if (drawn.x1 > frame.x1 - 0.5f) b.x1 = frame.x1;
    if (drawn.y1 > frame.y1 - 0.5f) b.y1 = frame.y1;
    if (b.empty()) return;
    if (covers.size() < kMaxCovers) {
      covers.push_back(b);
      return;
    }
    auto smallest =
        std::min_element(covers.begin(), covers.end(), [](const Box& a, const Box& c) { return a.area() < c.area(); });
    if (smallest->area() < b.area()) *smallest = b;
  };

  // The whole pixels of a later cover inside a one-colour item's box, the most of them: the pixels round them are
  // rasterised the same whether the item is drawn whole or in pieces that meet on whole pixels.
  auto hole_in = [&](const Box& b) -> Rect {
    if (!whole_pixel(b.x0) || !whole_pixel(b.y0) || !whole_pixel(b.x1) || !whole_pixel(b.y1)) return {};
    Box best{};
    for (const Box& c : covers) {
      Box m = meet(b, c);
      m = {std::ceil(m.x0), std::ceil(m.y0), std::floor(m.x1), std::floor(m.y1)};
      if (m.area() > best.area()) best = m;
    }
    if (best.area() < kLeastHole) return {};
    return {best.x0, best.y0, best.x1 - best.x0, best.y1 - best.y0};
  };

  for (std::size_t n = items.size(); n-- > 0;) {
    const DrawItem& item = items[n];
    const Box& clip = clip_of[n];
    Box bounds;
    bool shows = false;  // draws something at all
    bool exact = true;   // `bounds` holds every pixel it can touch
    bool covers_all = false;
    bool flat = false;  // one colour over every pixel of `bounds`
    if (auto* q = std::get_if<QuadItem>(&item)) {
      int a = alpha_byte(q->color.a);
      const Rect part = part_ ? part_(*q) : Rect{0, 0, 1, 1};
      bounds = box_of(quad_bounds(*q, part));
      shows = a > 0 && part.width > 0 && part.height > 0;
      covers_all = a == 255 && whole_turns(q->rotation) && opaque_ && opaque_(*q);
      flat =
          q->rotation == 0 && part.x == 0 && part.y == 0 && part.width == 1 && part.height == 1 && flat_ && flat_(*q);
    } else if (auto* r = std::get_if<RectItem>(&item)) {
      int a = alpha_byte(r->color.a);
      bounds = box_of(r->rect);
      shows = a > 0;
      covers_all = a == 255;
      flat = true;
    } else if (auto* c = std::get_if<CircleItem>(&item)) {
      bounds = Box{c->center.x - c->radius, c->center.y - c->radius, c->center.x + c->radius, c->center.y + c->radius};
      shows = alpha_byte(c->color.a) > 0 && c->radius > 0;
    } else if (auto* t = std::get_if<TextItem>(&item)) {
      shows = !t->text.empty() && alpha_byte(t->color.a) > 0;
      // Laying a text out costs: only asked when something could hide it. A text may run past its box.
      exact = shows && !covers.empty() && text_bounds_;
      bounds = exact ? box_of(text_bounds_(*t)) : box_of(t->box);
    } else {
      continue;  // clips
    }
    const double area = meet(bounds, clip).area();
    result.all_filled_pixels += area;
    if (!shows) {
      result.drawn[n] = false;
      continue;
    }
    if (exact) {
      // Clips are whole pixels round their rect, so an item may reach a pixel past it.
      Box seen = meet(meet(bounds.grown(1), clip.grown(1)), frame);
      if (seen.empty() || hidden(seen)) {
        result.drawn[n] = false;
        continue;
      }
    }
    double filled = area;
    if (flat && !covers.empty()) {
      result.hole[n] = hole_in(bounds);
      filled -= meet(box_of(result.hole[n]), clip).area();
    }
    result.filled_pixels += filled;
    if (covers_all) add_cover(meet(bounds, clip));
  }
  for (const Box& c : covers)
    if (frame.inside(c)) result.covers_frame = true;
  return result;
}

}  // namespace engine
