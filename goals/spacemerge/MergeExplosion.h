#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene2d/ParticleEmitter.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace SpaceMergeMinigame {

// The flash and sparks of a merge; one at a time.
class MergeExplosion : public engine::Component {
  ENGINE_COMPONENT(MergeExplosion, "SpaceMergeMinigame.MergeExplosion")

 public:
  static constexpr float GrownScale = 12;

  engine::Handle<engine::SpriteRenderer> explosionImage;
  engine::Handle<engine::ParticleEmitter> particleSystem;
  // All zero: the picture's own colour, taken at the first explosion.
  engine::Color explosionColor{0, 0, 0, 0};

  bool IsAvailable() const { return !isLocked; }
  void Explode();

  void on_destroy() override { animation.kill(); }

 private:
  bool isLocked = false;
  engine::Sequence animation;
};

}  // namespace SpaceMergeMinigame
