/*
 * Both constructors join the event system, so a copied raycaster does so like a new one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/UiRaycast.h"

namespace engine {

GraphicRaycaster::GraphicRaycaster() { UiRaycast::join_event_system(); }

GraphicRaycaster::GraphicRaycaster(const GraphicRaycaster& other) : Component(other) {
  UiRaycast::join_event_system();
}

}  // namespace engine
