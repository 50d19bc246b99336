/*
 * Raises on_click from a pointer event or from code, both gated by is_interactable().
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::on_pointer_click(PointerEventData& data) {
  if (!is_interactable()) return;
  data.used = true;
  on_click.invoke();
}

void Button::press() {
  if (is_interactable()) on_click.invoke();
}

}  // namespace engine
