#pragma once

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/GameController.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"

namespace gametest {

// A shown capsule that has landed, or null.
inline Capsule* LandedCapsule() {
  GameController* game = GameController::Instance();
  if (!game || !game->capsuleController) return nullptr;
  for (Capsule* capsule : game->capsuleController->GetActiveCapsules())
    if (!capsule->IsBlocked()) return capsule;
  return nullptr;
}

// Where a board object is on screen: pixels from the bottom-left, as a click takes them.
inline engine::Vector2 OnScreen(engine::Transform& t) {
  const engine::Vector3 p = engine::Camera::main()->world_to_screen(t.position());
  return {p.x, p.y};
}

}  // namespace gametest
