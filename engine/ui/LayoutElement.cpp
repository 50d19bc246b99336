/*
 * Works out the size a layout should use for an object and whether to leave the object out. The
 * size starts as the current rect, an enabled group or else an enabled text replaces it, and an
 * enabled LayoutElement then overrides single axes.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutReads.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

Vector2 LayoutElement::preferred_size_of(const RectTransform& rt) {
  const GameObject& o = *rt.game_object();
  Vector2 size = rt.size();
  if (auto* g = o.get_component<LayoutGroup>(); g && g->enabled()) {
    size = g->preferred_size(rt);
  } else if (auto* t = o.get_component<Text>(); t && t->enabled()) {
    size = t->preferred_size();
    // Wrapped text never asks for more than its present width: 300 units of text in a 100-wide
    // rect gives 100, with the height taken at that width.
    if (t->wrap && rt.size().x > 0) size = {std::min(size.x, rt.size().x), t->preferred_height(rt.size().x)};
  }
  if (auto* e = o.get_component<LayoutElement>(); e && e->enabled()) {
    if (LayoutReads* reads = LayoutReads::recording()) reads->read(*e);
    if (e->preferred_width >= 0) size.x = e->preferred_width;
    if (e->preferred_height >= 0) size.y = e->preferred_height;
  }
  return size;
}

bool LayoutElement::ignored(const GameObject& object) {
  auto* e = object.get_component<LayoutElement>();
  if (e)
    if (LayoutReads* reads = LayoutReads::recording()) reads->read(*e);
  return e && e->enabled() && e->ignore_layout;
}

}  // namespace engine
