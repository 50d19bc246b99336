#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/tween/Sequence.h"

namespace SpaceMergeMinigame {

// A "-time" label that rises a unit and fades out where it was spawned.
class MinusTimeTextObject : public engine::Component {
  ENGINE_COMPONENT(MinusTimeTextObject, "SpaceMergeMinigame.MinusTimeTextObject")

 public:
  static constexpr float Seconds = 0.6f;

  engine::Handle<engine::SpriteRenderer> renderer;
  engine::Handle<engine::TextMesh> textRenderer;

  bool IsAvailable() const { return !isAnimated; }
  void Initialize();
  void Spawn(engine::Vector3 position);

  void on_destroy() override { animation.kill(); }

 private:
  bool isAnimated = false;
  engine::Sequence animation;
};

}  // namespace SpaceMergeMinigame
