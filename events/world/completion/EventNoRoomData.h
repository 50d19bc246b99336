#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "kit/popups/INoRoomData.h"

// What the no-room popup shows for a world's full board: the skin of one of the world's creature levels.
class EventNoRoomData : public INoRoomData {
 public:
  EventNoRoomData() = default;
  explicit EventNoRoomData(int indexCreature);
  std::optional<engine::Sprite> GetNewSprite() const override { return newSprite; }
  // A world's board has no ages.
  const char* DescriptionKey() const override { return "box_full_world"; }

 private:
  std::optional<engine::Sprite> newSprite;
};
