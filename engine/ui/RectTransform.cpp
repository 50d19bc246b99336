#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::create(std::string name, Transform* parent) {
  return GameObject::create(std::move(name), parent)->add_component<RectTransform>();
}
Vector2 RectTransform::anchored_position() const { return anchored_position_; }
void RectTransform::set_anchored_position(Vector2 v) { anchored_position_ = v; }
void RectTransform::stretch() {}
void RectTransform::set_size_with_current_anchors(Axis, float) {}
void RectTransform::set_size(Vector2) {}
Rect RectTransform::rect() const { return {}; }
void RectTransform::world_corners(Vector3 out[4]) const {
  for (int i = 0; i < 4; ++i) out[i] = {};
}
Rect RectTransform::screen_rect() const { return {}; }
Canvas* RectTransform::canvas() const { return nullptr; }
void RectTransform::force_update_canvases() {}
void RectTransform::apply_to_transform() {}
void RectTransform::apply_chain() {}

}  // namespace engine
