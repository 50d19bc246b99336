/*
 * Shifts the raw image's horizontal uv offset by speed times the frame's duration, wrapped into
 * one texture width.
 */
#include "kit/effects/SlowUITileAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

float SlowUITileAnimator::Wrap(float offset) {
  // Floor also lifts negatives: −0.25 becomes 0.75.
  float wrapped = offset - std::floor(offset);
  // A value just below 0 rounds up to exactly 1.
  return wrapped >= 1 ? 0 : wrapped;
}

void SlowUITileAnimator::update() {
  auto* image = game_object()->get_component<engine::RawImage>();
  if (!image) return;
  image->uv_rect.x = Wrap(image->uv_rect.x - speed * engine::Time::delta_time());
}
