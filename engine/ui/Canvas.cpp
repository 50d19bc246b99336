#include "engine/ui/Canvas.h"

namespace engine {

Canvas::~Canvas() = default;
const std::vector<Canvas*>& Canvas::all_active() {
  static std::vector<Canvas*> none;
  return none;
}
std::vector<Canvas*> Canvas::in_draw_order() { return {}; }
float Canvas::scale_factor() const { return 1; }
Vector2 Canvas::pixel_size() const { return {}; }
bool Canvas::is_root() const { return true; }
const Canvas* Canvas::root_canvas() const { return this; }
Vector2 Canvas::world_to_screen(Vector3 world) const { return world.xy(); }
Vector3 Canvas::screen_to_world(Vector2 screen) const { return screen; }
void Canvas::update_layout() {}
void Canvas::build_draw_list(DrawList&) const {}
void Canvas::on_enable() {}
void Canvas::on_disable() {}

}  // namespace engine
