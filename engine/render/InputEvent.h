#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Printable keys carry their lower-case character code; the rest are named here.
enum class KeyCode : std::int32_t {
  Unknown = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // the back key
  Back = Escape,
  Space = 32,
  Delete = 127,
  Left = 0x1000,
  Right,
  Up,
  Down,
  F1 = 0x1100,
};

enum class InputEventType { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Wheel };

// One platform input event. Positions are screen pixels from the bottom-left, y up.
struct InputEvent {
  static constexpr int kMousePointer = -1;

  InputEventType type = InputEventType::PointerMove;
  int pointer_id = kMousePointer;  // mouse, or a touch's small id (0, 1, … in order of touching)
  int button = 0;                  // mouse: 0 left, 1 right, 2 middle
  bool is_touch = false;
  Vector2 position{};
  Vector2 delta{};     // since the pointer's previous event
  Vector2 wheel{};     // wheel steps, y up = away from the user
  KeyCode key = KeyCode::Unknown;
  bool repeat = false;  // key auto-repeat
};

}  // namespace engine
