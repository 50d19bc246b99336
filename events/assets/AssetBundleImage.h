#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"

// Puts a named picture of the current world art on a sprite and/or a UI image. Made before any world art was
// loaded, it follows every world opened later; made while art is current, it takes that art once and keeps it.
class AssetBundleImage : public engine::Component {
  ENGINE_COMPONENT(AssetBundleImage, "AssetBundleImage")

 public:
  engine::Handle<engine::SpriteRenderer> spriteComponent;
  engine::Handle<engine::ui::Image> imageComponent;
  std::string assetName;

  void awake() override;
  // Applies the current art's picture; a name it lacks leaves the picture as it was.
  void Initialize();
};
