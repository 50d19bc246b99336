/*
 * Resizes a rect to the preferred size of an enabled layout group or, failing that, an enabled
 * text, on each axis that isn't Unconstrained. With neither present the rect keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutReads.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::fit(RectTransform& rt) {
  // Recorded before the early return below, so a pass that finds nothing to fit still counts this
  // fitter among its reads.
  if (LayoutReads* reads = LayoutReads::recording()) reads->read(*this);
  Vector2 pref;
  const GameObject& o = *rt.game_object();
  auto* text = o.get_component<Text>();
  if (auto* g = o.get_component<LayoutGroup>(); g && g->enabled())
    pref = g->preferred_size(rt);
  else if (text && text->enabled())
    pref = text->preferred_size();
  else
    return;
  if (horizontal_fit != FitMode::Unconstrained)
    rt.set_size_with_current_anchors(RectTransform::Axis::Horizontal, pref.x);
  if (vertical_fit != FitMode::Unconstrained) {
    // A wrapped text that keeps its width grows downwards as its lines need.
    if (text && text->enabled() && text->wrap && horizontal_fit == FitMode::Unconstrained &&
        !o.get_component<LayoutGroup>())
      pref.y = text->preferred_height(rt.size().x);
    rt.set_size_with_current_anchors(RectTransform::Axis::Vertical, pref.y);
  }
}

}  // namespace engine
