#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class StoreDiamondPopup;

// Builds the diamond store's window in code: the title and close button over one scrolling list whose sections
// (boosters, sales, diamonds, coins) stack top to bottom and close up when a section or a tile hides.
class StoreDiamondPopupLayout {
 public:
  static constexpr engine::Vector2 WindowSize{1020, 1560};

  static void Build(StoreDiamondPopup& popup, engine::RectTransform& window);
};
