/*
 * Casts the pointer's position into the 2D world when a tap or a drag begins, and gives the event
 * to the first collider's object. A tap that meets no collider, or comes without a main camera,
 * goes on to the base button.
 */
#include "kit/widgets/PhysicsPreferredUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene2d/Camera.h"

engine::GameObject* PhysicsPreferredUIButton::BoardObjectAt(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vector3 world = camera->screen_to_world({screen.x, screen.y, 0});
  auto hits = engine::Physics2D::raycast_all({world.x, world.y});
  return hits.empty() ? nullptr : hits.front()->game_object();
}

void PhysicsPreferredUIButton::on_pointer_click(engine::PointerEventData& data) {
  if (engine::GameObject* hit = BoardObjectAt(data.position)) {
    // The collider may sit on a child of the object that handles taps, so the search climbs
    // towards the root.
    for (engine::GameObject* o = hit; o; o = o->transform().parent() ? o->transform().parent()->game_object() : nullptr)
      if (auto* handler = o->get_component<engine::IPointerClickHandler>()) {
        handler->on_pointer_click(data);
        return;
      }
    // A hit without a handler still uses up the tap; the button stays silent.
    return;
  }
  engine::Button::on_pointer_click(data);
}

void PhysicsPreferredUIButton::on_begin_drag(engine::PointerEventData& data) {
  engine::GameObject* hit = BoardObjectAt(data.position);
  if (!hit) return;
  data.pointer_drag = engine::Handle<engine::GameObject>(hit);
}
