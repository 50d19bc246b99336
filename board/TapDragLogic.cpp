/*
 * Turns pointer callbacks into moves of the object and into events. The start of a drag stores the
 * offset from pointer to object, and each move adds it back and limits the result to the
 * CatsLifeZone range. With dragging off, the three drag handlers drop the pointer's drag target
 * and raise no event.
 */
#include "board/TapDragLogic.h"

#include "board/CatsLifeZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/scene2d/Camera.h"

void TapDragLogic::Init() {
  collider = engine::Handle<engine::Collider2D>(game_object()->get_component_in_children<engine::Collider2D>(true));
}

engine::Rect TapDragLogic::bounds() {
  // Works without an earlier Init call; while no collider is found, each call searches again.
  if (!collider) Init();
  if (engine::Collider2D* c = collider.get()) return c->world_bounds();
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y, 0, 0};
}

engine::Vector3 TapDragLogic::PointerWorld(const engine::PointerEventData& data) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {data.position.x, data.position.y, 0};
  engine::Vector3 world = camera->screen_to_world({data.position.x, data.position.y, 0});
  world.z = 0;
  return world;
}

void TapDragLogic::on_begin_drag(engine::PointerEventData& data) {
  if (!isDraggable) {
    data.pointer_drag.reset();
    return;
  }
  // Keeps the object from jumping to the pointer: grabbed at x 2.5 while standing at 3, the offset
  // is 0.5, and a pointer at 4 asks for 4.5.
  offsetDrag = transform()->local_position() - PointerWorld(data);
  StartDragEvent.invoke();
  wasDrag = true;
}

void TapDragLogic::on_drag(engine::PointerEventData& data) {
  if (!isDraggable) {
    data.pointer_drag.reset();
    return;
  }
  engine::Transform& t = *transform();
  const engine::Vector3 local = t.local_position();
  const engine::Rect box = bounds();
  // The limits apply to the object's position, so each is moved in by the distance to that
  // collider edge. With local y 2 and a box from 1.5 to 3, minY is the zone's minimum plus 0.5 and
  // maxY its maximum minus 1.
  minY = CatsLifeZone::GetMinYPositionOfSafeLifeZone() + (local.y - box.y);
  maxY = CatsLifeZone::GetMaxYPositionOfSafeLifeZone() - (box.y_max() - local.y);
  const engine::Vector3 target = PointerWorld(data) + offsetDrag;
  t.set_local_position({CatsLifeZone::GetCorrectX(target.x), CatsLifeZone::GetCorrectY(target.y, minY, maxY), local.z});
  DragEvent.invoke();
}

void TapDragLogic::on_end_drag(engine::PointerEventData& data) {
  if (!isDraggable) {
    data.pointer_drag.reset();
    return;
  }
  EndDragEvent.invoke();
}

void TapDragLogic::on_pointer_click(engine::PointerEventData& /*data*/) {
  // The release that ends a drag clicks too: that one is not a tap.
  if (wasDrag) {
    wasDrag = false;
    return;
  }
  ClickEvent.invoke();
}
