#pragma once

#include <string>

#include "core/data/TypeAdWarning.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class StoreElem;

// Builds the look of a product tile in code: a slot with the icon and amount on the left, the title and
// description in the middle and the buy button with the price on the right (a video button for a free row).
class StoreElemLayout {
 public:
  static constexpr engine::Vector2 TileSize{940, 200};

  // The tile of the row with that name key, its top-left at `position` of `parent` (top-anchored).
  // `free`: the video look, with its placement.
  static StoreElem* Create(engine::RectTransform& parent, const std::string& nameKey, engine::Vector2 position,
                           bool free = false, TypeAdWarning placement = TypeAdWarning::DiamondsStore);
};
