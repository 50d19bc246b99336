#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger_id = 0;
  Vector2 position{};        // screen pixels from the bottom-left
  Vector2 delta_position{};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Polled input state for the current frame, written by EventSystem::process().
// "Down"/"up" flags last the one frame in which the change was processed. Read inside a
// fixed step, the key and button ones answer for the first fixed step after the change
// instead (once, even when a frame runs several steps), so a frame without a fixed step
// does not lose a press.
class Input {
 public:
  // Touches held, plus those that ended this frame (phase Ended), in order of touching.
  static int touch_count();
  // The i-th touch; a default Touch when i is out of range.
  static Touch touch(int i);
  // Any touch held or the primary mouse button held.
  static bool any_pointer_held();

  static Vector2 mouse_position();
  static bool mouse_button(int button);
  static bool mouse_button_down(int button);
  static bool mouse_button_up(int button);
  static Vector2 mouse_scroll_delta();

  static bool key(KeyCode key);
  static bool key_down(KeyCode key);
  static bool key_up(KeyCode key);
  static bool any_key_down();

  // For the event system: start a new frame (drops ended touches and the
  // one-frame flags), then apply each event in order.
  static void begin_frame();
  static void apply(const InputEvent& event);
  // Forgets everything (tests, engine reset).
  static void reset();
};

}  // namespace engine
