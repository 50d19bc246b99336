#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The flash where a capsule bursts: it grows and fades each time its object is switched on, then switches its
// object off again.
class CapsuleBurst : public engine::Component {
  ENGINE_COMPONENT(CapsuleBurst, "CapsuleBurst")

 public:
  static constexpr float Duration = 0.35f;

  engine::Handle<engine::SpriteRenderer> flash;

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Tween play;
};
