#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// The transparency of a coin pop-up's icon and text together.
class CoinObjectInfoAlpha : public engine::Component {
  ENGINE_COMPONENT(CoinObjectInfoAlpha, "CoinObjectInfoAlpha")

 public:
  engine::Handle<engine::SpriteRenderer> coinIco;
  engine::Handle<engine::TextMesh> text;

  float Alpha() const { return alpha; }
  // Clamped to [0, 1]; the colours stay.
  void SetAlpha(float value);

 private:
  float alpha = 1;
};
