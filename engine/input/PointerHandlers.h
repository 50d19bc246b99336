#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Interfaces a component implements to receive pointer events on its object.
// The event system finds them with get_component<I>() on the hit object and its parents.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void on_pointer_down(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void on_pointer_up(PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void on_pointer_click(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void on_begin_drag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void on_drag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void on_end_drag(PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void on_scroll(PointerEventData& data) = 0;
};

}  // namespace engine
