#include "engine/ui/Image.h"

namespace engine::ui {

void Image::set_native_size() {}
void Image::emit(DrawList&, const UiDrawContext&) const {}
Rect Image::drawn_rect() const { return {}; }

}  // namespace engine::ui
