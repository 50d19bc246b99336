/*
 * Finds the graphics under a screen point, topmost first. Each canvas with an enabled raycaster is
 * walked depth first in draw order, with one counter numbering the graphics across canvases;
 * sorting by that number in reverse gives the hit order. Blocking and clipping are passed down the
 * walk, so a parent limits its children.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Disjoint rects give zero size and false: 0..10 and 20..30 leave width 0 at 20. out may be one of
// the inputs, since it is written after they are read.
bool intersect(const Rect& a, const Rect& b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x_max(), b.x_max()), y1 = std::min(a.y_max(), b.y_max());
  out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  return x1 >= x0 && y1 >= y0;
}

struct Walker {
  Canvas& canvas;
  Vector2 point;
  std::vector<UiHit>& hits;
  int& order;  // draw order over every canvas, back to front

  void walk(GameObject& node, bool blocks, const Rect* clip, bool top) {
    if (!node.active_in_hierarchy()) return;
    if (top) {
      // The walk starts here, so groups above this node have to be looked up; further down, the
      // inherited flag carries them.
      blocks = CanvasGroup::blocks_raycasts_at(node);
    } else {
      // Skips the whole subtree of a nested canvas that is disabled or sorts on its own.
      if (auto* c = node.get_component<Canvas>(); c && (!c->enabled() || c->override_sorting)) return;
      if (auto* g = node.get_component<CanvasGroup>(); g && g->enabled())
        blocks = g->ignore_parent_groups ? g->blocks_raycasts : blocks && g->blocks_raycasts;
    }
    bool inside_clip = !clip || clip->contains(point);
    for (auto* g : node.get_components<Graphic>()) {
      if (!g->enabled()) continue;
      // Taken before the hit tests, so graphics that are missed still use up a number.
      int key = order++;
      if (blocks && inside_clip && g->raycast_target && g->contains_screen_point(point, canvas))
        hits.push_back({node.handle(), &canvas, key});
    }
    Transform& t = node.transform();
    if (t.child_count() == 0) return;
    Rect child_clip;
    const Rect* next = clip;
    // The mask limits children only; this node's own graphics were tested against the inherited
    // clip.
    if (RectMask::clips(node)) {
      Rect r = node.get_component<RectTransform>()->screen_rect();
      if (clip) intersect(*clip, r, r);
      child_clip = r;
      next = &child_clip;
    }
    for (std::size_t i = 0; i < t.child_count(); ++i) walk(*t.child(i)->game_object(), blocks, next, false);
  }
};

}  // namespace

std::vector<UiHit> UiRaycast::raycast(Vector2 screen_position) {
  RectTransform::force_update_canvases();
  std::vector<UiHit> hits;
  int order = 0;
  for (Canvas* c : Canvas::in_draw_order()) {
    auto* raycaster = c->game_object()->get_component<GraphicRaycaster>();
    if (!raycaster || !raycaster->enabled()) {
      continue;
    }
    Walker w{*c, screen_position, hits, order};
    w.walk(*c->game_object(), true, nullptr, true);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) { return a.sort_key > b.sort_key; });
  return hits;
}

void UiRaycast::join_event_system() {
  // A static initialiser runs once, so repeated calls register the raycaster a single time.
  static const bool joined = [] {
    EventSystem::instance().set_default_ui_raycaster([](Vector2 screen) {
      std::vector<Handle<GameObject>> out;
      for (auto& hit : raycast(screen)) out.push_back(hit.object);
      return out;
    });
    return true;
  }();
  (void)joined;
}

}  // namespace engine
