#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Put next to a Canvas so its graphics take pointer hits; disabling it stops the canvas
// receiving input while it still draws.
class GraphicRaycaster : public Component {
  ENGINE_COMPONENT(GraphicRaycaster, "Engine.GraphicRaycaster")
  ENGINE_CLONEABLE(GraphicRaycaster)

 public:
  // The first one made gives the event system the UI picker (UiRaycast).
  GraphicRaycaster();
  GraphicRaycaster(const GraphicRaycaster& other);
};

}  // namespace engine
