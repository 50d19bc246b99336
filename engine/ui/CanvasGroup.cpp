#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
template <class F>
void for_groups_up(const GameObject& object, F f) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto* g = t->game_object()->get_component<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    f(*g);
    if (g->ignore_parent_groups) return;
  }
}
}  // namespace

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

bool CanvasGroup::blocks_raycasts_at(const GameObject& object) {
  bool on = true;
  for_groups_up(object, [&](const CanvasGroup& g) { on = on && g.blocks_raycasts; });
  return on;
}

}  // namespace engine
