#pragma once

#include <functional>

#include "engine/core/Math.h"

class ButtonSwitcher;
namespace engine {
class RectTransform;
}

// The round-cornered on/off switch of a board improvement (the auto-burst, the magnet) right of the board: its
// icon, a fill for its countdown (a FillImageBar on the switch) and the tick or cross of its state. Hidden until
// the improvement is bought.
class BoardSwitch {
 public:
  static ButtonSwitcher* Build(engine::RectTransform& canvas, const char* name, const char* icon,
                               engine::Vector2 anchoredPosition, std::function<void()> onClick);
};
