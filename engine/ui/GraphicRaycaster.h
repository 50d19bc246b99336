#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Put next to a Canvas so its graphics take pointer hits; disabling it stops the canvas
// receiving input while it still draws.
class GraphicRaycaster : public Component {
  ENGINE_COMPONENT(GraphicRaycaster, "Engine.GraphicRaycaster")
  ENGINE_CLONEABLE(GraphicRaycaster)

 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster&) = default;
};

}  // namespace engine
