#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises on_click when tapped while interactable.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button, "Engine.UI.Button")
  ENGINE_CLONEABLE(Button)

 public:
  Button() = default;
  // Copies keep the look and switches, not the listeners.
  Button(const Button& other) : Selectable(other), IPointerClickHandler(other) {}

  Event<> on_click;

  void on_pointer_click(PointerEventData& data) override;
  // A click from code (tools, tests): the same rules as a tap.
  void press();
};

}  // namespace engine
