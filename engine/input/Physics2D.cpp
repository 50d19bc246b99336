/*
 * Finds the colliders under a world point by testing each one, then sorting the hits by a key of
 * sorting layer, order and hierarchy path, greatest first. The single-result query runs the same
 * full search and takes its first entry.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/SortingLayers.h"

namespace engine {

namespace {

struct DrawKey {
  int layer = 0;
  std::int32_t order = 0;
  std::vector<int> path;  // root index, then sibling indices down to the object

  // Paths compare element by element and a prefix is smaller, so with equal layer and order a
  // child {1, 0} beats its parent {1}. The tuple holds references, so the key must outlive it.
  auto tie() const { return std::tie(layer, order, path); }
};

// Walks up to the root, then reverses: sibling index 2 under root 1 gives {1, 2}.
std::vector<int> hierarchy_path(const GameObject& object, const std::vector<GameObject*>& roots) {
  std::vector<int> path;
  const Transform* t = &object.transform();
  while (t->parent()) {
    path.push_back(t->sibling_index());
    t = t->parent();
  }
  // A root missing from the list gets index roots.size(), in front of the listed ones.
  auto it = std::find(roots.begin(), roots.end(), t->game_object());
  path.push_back(static_cast<int>(it - roots.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

DrawKey draw_key(const Collider2D& c, const std::vector<GameObject*>& roots) {
  DrawKey key;
  if (auto* r = c.game_object()->get_component<Renderer2D>()) {
    key.layer = SortingLayers::index_of(r->sorting_layer());
    key.order = r->sorting_order();
  }
  key.path = hierarchy_path(*c.game_object(), roots);
  return key;
}

}  // namespace

std::vector<Collider2D*> Physics2D::raycast_all(Vector2 world) {
  std::vector<std::pair<DrawKey, Collider2D*>> hits;
  std::vector<GameObject*> roots;
  for (Collider2D* c : Collider2D::all()) {
    if (!c->game_object() || !c->is_active_and_enabled() || !c->overlap_point(world)) continue;
    // Fetched at the first hit, so a complete miss skips it.
    if (roots.empty()) roots = World::instance().roots();
    hits.emplace_back(draw_key(*c, roots), c);
  }
  // Later in draw order is in front; equal keys (two colliders on one object) keep creation order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.first.tie() > b.first.tie(); });
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

Collider2D* Physics2D::overlap_point(Vector2 world) {
  auto hits = raycast_all(world);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
