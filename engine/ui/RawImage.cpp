#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::emit(DrawList&, const UiDrawContext&) const {}

}  // namespace engine
