#pragma once

#include <optional>

#include "engine/render/Sprite.h"

// The picture the full-region popup shows: the creature that found no room; and its text, which says what to do.
class INoRoomData {
 public:
  virtual ~INoRoomData() = default;
  virtual std::optional<engine::Sprite> GetNewSprite() const = 0;
  // A translation key whose "{0}" takes the board's capacity. A planet's age says what an age is.
  virtual const char* DescriptionKey() const { return "box_full2"; }
};
