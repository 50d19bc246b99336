#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (or part of it) stretched over the rect.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage, "Engine.UI.RawImage")
  ENGINE_CLONEABLE(RawImage)

 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  Texture texture;
  // 0..1 of the texture from its bottom-left.
  Rect uv_rect{0, 0, 1, 1};

  void emit(DrawList& out, const UiDrawContext& ctx) const override;
};

}  // namespace engine
