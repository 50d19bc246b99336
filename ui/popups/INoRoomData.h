#pragma once

#include <optional>

#include "engine/render/Sprite.h"

// The picture the full-region popup shows: the creature that found no room.
class INoRoomData {
 public:
  virtual ~INoRoomData() = default;
  virtual std::optional<engine::Sprite> GetNewSprite() const = 0;
};
