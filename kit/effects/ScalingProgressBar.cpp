/*
 * Sizes the fill's rectangle from the value and the reference bar.
 */
#include "kit/effects/ScalingProgressBar.h"

#include "engine/core/GameObject.h"

void ScalingProgressBar::Init() {
  if (!fillImageRect && fillImage)
    fillImageRect =
        engine::Handle<engine::RectTransform>(fillImage->game_object()->get_component<engine::RectTransform>());
}

void ScalingProgressBar::SetNewAmmount(float newValue) {
  value = newValue;
  // The value is already stored, so the next enable can apply it.
  if (!fullFillExample || !fillImageRect) return;
  width = fullFillExample->rect().width;
  engine::Vector2 size = fillImageRect->size_delta();
  // Width 200, value 0.25 and reference delta 0 give −150.
  size.x = width * value - width + fullFillExample->size_delta().x;
  fillImageRect->set_size_delta(size);
}
