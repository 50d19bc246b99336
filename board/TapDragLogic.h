#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Collider2D;
}

// Makes a board object tappable and draggable inside the board: the object follows the pointer, its centre kept
// within the board's width and its collider's edges within the board's height.
class TapDragLogic : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ENGINE_COMPONENT(TapDragLogic, "TapDragLogic")

 public:
  // A click that is not the first one after a drag began.
  engine::Event<> ClickEvent;
  engine::Event<> StartDragEvent;
  engine::Event<> DragEvent;
  engine::Event<> EndDragEvent;

  void Init();
  void SetDraggable(bool value) { isDraggable = value; }
  bool IsDraggable() const { return isDraggable; }
  // World bounds of the object's collider (an empty rect at the object without one).
  engine::Rect bounds();

  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& data) override;
  void on_end_drag(engine::PointerEventData& data) override;

 private:
  static engine::Vector3 PointerWorld(const engine::PointerEventData& data);

  engine::Vector3 offsetDrag{};
  bool wasDrag = false;
  bool isDraggable = true;
  float minY = 0;
  float maxY = 0;
  engine::Handle<engine::Collider2D> collider;
};
