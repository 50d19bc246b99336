#include "engine/ui/Text.h"

namespace engine {

Vector2 Text::preferred_size() const { return {}; }
float Text::preferred_height(float) const { return 0; }
void Text::emit(DrawList&, const UiDrawContext&) const {}

}  // namespace engine
