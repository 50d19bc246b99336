/*
 * Creates a UI object under the given parent, sizes and places it, and adds an image of one colour
 * with raycasts off, so touches reach what lies beneath.
 */
#include "tutorial/PlainShape.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::ui::Image* PlainShape(engine::Transform& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, engine::Color colour) {
  auto* rect = engine::RectTransform::create(name, &parent);
  rect->set_size(size);
  rect->set_anchored_position(at);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->color = colour;
  image->raycast_target = false;
  return image;
}
