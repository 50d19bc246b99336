/*
 * Turns clicks on a picture into one callback, unless the pointer strayed too far since the press.
 */
#include "planets/PlanetButtonTapHandler.h"

bool PlanetButtonTapHandler::IsTap(const engine::PointerEventData& data) {
  const engine::Vector2 moved = data.position - data.press_position;
  // Moving by (6, 4) gives 52, a tap; (6, 5) gives 61, a drag.
  return moved.x * moved.x + moved.y * moved.y <= MaxSquaredMovement;
}

void PlanetButtonTapHandler::on_pointer_click(engine::PointerEventData& data) {
  if (IsTap(data) && action) action();
}
