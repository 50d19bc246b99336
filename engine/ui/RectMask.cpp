/*
 * Decides whether an object clips its children, trying the cheap RectMask test first. A viewport
 * nested deeper than a direct child of its ScrollRect needs its own RectMask to count.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

bool RectMask::clips(const GameObject& object) {
  if (auto* m = object.get_component<RectMask>(); m && m->enabled()) return true;
  auto* rt = object.get_component<RectTransform>();
  if (!rt) return false;
  if (auto* s = object.get_component<ScrollRect>(); s && s->enabled() && s->viewport_rect() == rt) return true;
  if (Transform* p = object.transform().parent())
    if (auto* s = p->game_object()->get_component<ScrollRect>(); s && s->enabled() && s->viewport_rect() == rt)
      return true;
  return false;
}

}  // namespace engine
