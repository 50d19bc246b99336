#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"

// A button over the board that gives way to the board: a tap or a drag that also lands on a board object (a
// creature, a capsule) goes to that object; only a tap on empty board reaches the button.
class PhysicsPreferredUIButton : public engine::Button, public engine::IBeginDragHandler, public engine::IDragHandler {
  ENGINE_COMPONENT(PhysicsPreferredUIButton, "GuiScripts.PhysicsPreferredUIButton")

 public:
  void on_pointer_click(engine::PointerEventData& data) override;
  // Hands the drag to the board object under the pointer; the event system begins it there.
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}

 private:
  // The board object under the pointer, or null.
  static engine::GameObject* BoardObjectAt(engine::Vector2 screen);
};
