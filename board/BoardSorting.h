#pragma once

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"

// The drawing order that creatures, capsules and boxes share on the board: lower on the board draws in front,
// 20004 at y 0 and a thousand steps a unit, with z following y. It is recomputed only after a vertical move of
// more than 0.1 units.
struct BoardSorting {
  static constexpr int Base = 20004;

  // Answers whether the object moved far enough to be sorted again, and then sorts it.
  static bool Check(engine::Transform& t, engine::SpriteRenderer* renderer, float& lastYPosition) {
    if (std::fabs(lastYPosition - t.local_position().y) <= 0.1f) return false;
    lastYPosition = t.local_position().y;
    Apply(t, renderer, lastYPosition);
    return true;
  }
  static void Apply(engine::Transform& t, engine::SpriteRenderer* renderer, float lastYPosition) {
    if (renderer) renderer->set_sorting_order(Base - static_cast<int>(std::nearbyint(lastYPosition * 1000)));
    engine::Vector3 p = t.local_position();
    p.z = std::nearbyint(p.y * 100);
    t.set_local_position(p);
  }
};
