#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The capsule's picture: the planet's bubble of the region on screen, its fade-out, and its place in the board's
// drawing order (lower on the board draws in front).
class CapsuleRenderingLogic : public engine::Component {
  ENGINE_COMPONENT(CapsuleRenderingLogic, "CapsuleRenderingLogic")

 public:
  // A fade-out has ended.
  engine::Event<> CapsuleHidEvent;

  engine::Handle<engine::SpriteRenderer> capsuleSpriteRenderer;
  // Region 0's picture while the capsule-progress boost runs.
  std::optional<engine::Sprite> capsuleProgressBoostSprite;

  void Init();
  void Show();
  void Hide(float timeHidding);
  void ChangedPosition();
  void fixed_update() override;

 private:
  float lastYPosition = 0;
  engine::Tween hiding;
};
