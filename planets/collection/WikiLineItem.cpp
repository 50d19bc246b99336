/*
 * Switches a line's colour and glow, finding both parts once, at the first change of state.
 * Setting the current state does nothing, so a new line must be built already looking unlit.
 */
#include "planets/collection/WikiLineItem.h"

#include "engine/core/Transform.h"

void WikiLineItem::SetActive(bool value) {
  if (value == isActive) return;
  if (!found) {
    found = true;
    lineImage = engine::Handle<engine::ui::Image>(game_object()->get_component<engine::ui::Image>());
    if (transform()->child_count() > 0) lineGlow = transform()->child(0)->game_object()->handle();
  }
  isActive = value;
  if (lineImage) lineImage->color = value ? activeLineColor : inactiveLineColor;
  if (lineGlow) lineGlow->set_active(value);
}
