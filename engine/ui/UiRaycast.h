#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

struct UiHit {
  Handle<GameObject> object;
  Canvas* canvas = nullptr;
  int sort_key = 0;  // higher is nearer the front
};

// Which UI graphics are under a screen point.
class UiRaycast {
 public:
  // Front-most first. Canvases whose GraphicRaycaster is enabled; graphics with
  // raycast_target whose rect holds the point, inside any clipping viewport, and not
  // under a CanvasGroup that lets touches through.
  static std::vector<UiHit> raycast(Vector2 screen_position);
  // Makes raycast() the event system's UI picker, once per process.
  static void join_event_system();
};

}  // namespace engine
