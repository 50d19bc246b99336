#pragma once

#include <cstdint>
#include <optional>

#include "kit/popups/INoRoomData.h"

// The main board's creature that found no room, in the current planet's race.
class NoRoomData : public INoRoomData {
 public:
  explicit NoRoomData(int32_t idCreature);
  std::optional<engine::Sprite> GetNewSprite() const override { return newSprite; }

 private:
  std::optional<engine::Sprite> newSprite;
};
