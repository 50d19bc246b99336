/*
 * Folds the groups on an object and its ancestors into one alpha or one switch, walking from the
 * object towards the root. The queries differ in what they gather, while visit_group decides for
 * all of them where a walk ends.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
// The one rule of every walk: a group that is off is passed over, one that ignores its parents is the last.
template <class F>
bool visit_group(const CanvasGroup* g, F& f) {
  if (!g || !g->enabled()) return true;
  f(*g);
  return !g->ignore_parent_groups;
}

template <class F>
void for_groups_up(const GameObject& object, F f) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (!visit_group(t->game_object()->get_component<CanvasGroup>(), f)) return;
}
}  // namespace

// Groups with alpha 0.5 on the object and 0.8 on its parent give 0.4; if the object's group
// ignores its parents, the walk ends there with 0.5.
float CanvasGroup::alpha_at(const GameObject& object) {
  float a = 1;
  for_groups_up(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::interactable_at(const GameObject& object) {
  bool on = true;
  for_groups_up(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

// Disabled groups go in too, because interactable_in checks enabled() on every read and so follows
// later switching without a new list.
void CanvasGroup::groups_up(const GameObject& object, std::vector<CanvasGroup*>& out) {
  out.clear();
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* g = t->game_object()->get_component<CanvasGroup>()) out.push_back(g);
}

bool CanvasGroup::interactable_in(const std::vector<CanvasGroup*>& groups) {
  bool on = true;
  auto read = [&](const CanvasGroup& g) { on = on && g.interactable; };
  for (const CanvasGroup* g : groups)
    if (!visit_group(g, read)) break;
  return on;
}

bool CanvasGroup::blocks_raycasts_at(const GameObject& object) {
  bool on = true;
  for_groups_up(object, [&](const CanvasGroup& g) { on = on && g.blocks_raycasts; });
  return on;
}

}  // namespace engine
