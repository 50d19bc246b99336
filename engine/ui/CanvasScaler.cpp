#include "engine/ui/CanvasScaler.h"

namespace engine {

float CanvasScaler::scale_factor_for(Vector2) const { return 1; }

}  // namespace engine
