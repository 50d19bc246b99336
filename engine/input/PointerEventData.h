#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

// What a pointer handler is told about one press, drag or release.
// Positions are screen pixels from the bottom-left, y up.
struct PointerEventData {
  int pointer_id = -1;  // -1 the mouse, 0.. touches
  Vector2 position{};
  Vector2 delta{};           // since the previous event of this pointer
  Vector2 press_position{};  // where the press began
  Vector2 scroll_delta{};    // wheel steps, y up = away from the user
  float click_time = 0;      // real time of the press
  int click_count = 0;

  Handle<GameObject> pointer_enter;  // top object under the pointer
  Handle<GameObject> pointer_press;  // object that took the press (clicks go to it)
  Handle<GameObject> raw_pointer_press;
  // Object that receives drag events. A handler may clear it (the drag is cancelled:
  // no more drag or end-drag) or set it to another object, which then gets them.
  Handle<GameObject> pointer_drag;
  Handle<GameObject> pressed_object_under_pointer;  // for the "currently pressed" query

  bool dragging = false;
  bool eligible_for_click = false;
  // Set by a handler to stop the event from going further.
  bool used = false;

  // World position of the hit, when a 2D collider took it.
  Vector3 world_position{};
};

}  // namespace engine
