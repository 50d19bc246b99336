#include "engine/ui/CanvasGroup.h"

namespace engine {

float CanvasGroup::alpha_at(const GameObject&) { return 1; }
bool CanvasGroup::interactable_at(const GameObject&) { return true; }
bool CanvasGroup::blocks_raycasts_at(const GameObject&) { return true; }

}  // namespace engine
