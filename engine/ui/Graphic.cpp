#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rect_transform() const { return game_object()->get_component<RectTransform>(); }
Color Graphic::final_color(const UiDrawContext& ctx) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * ctx.alpha};
}
bool Graphic::contains_screen_point(Vector2, const Canvas&) const { return false; }
void Graphic::awake() {}
Graphic::ScreenQuad Graphic::screen_quad(Rect, const Canvas&) const { return {}; }
float Graphic::screen_scale(const Canvas&) const { return 1; }

}  // namespace engine
