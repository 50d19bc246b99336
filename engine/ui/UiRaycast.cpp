#include "engine/ui/UiRaycast.h"

namespace engine {

std::vector<UiHit> UiRaycast::raycast(Vector2) { return {}; }

}  // namespace engine
