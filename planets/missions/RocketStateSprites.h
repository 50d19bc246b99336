#pragma once

#include <optional>

#include "engine/render/Sprite.h"

// A rocket while it flies and while it stands.
struct RocketStateSprites {
  std::optional<engine::Sprite> FlyState;
  std::optional<engine::Sprite> IdleState;
};
