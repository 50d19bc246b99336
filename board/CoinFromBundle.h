#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

// Shows the current planet's coin picture on a sprite or an interface image, and follows the coin currency.
class CoinFromBundle : public engine::Component {
  ENGINE_COMPONENT(CoinFromBundle, "CoinFromBundle")

 public:
  engine::Handle<engine::SpriteRenderer> spriteComponent;
  engine::Handle<engine::ui::Image> imageComponent;
  // One of the planet's coin pictures: "Coin", "CoinX2", "CoinStack"...
  std::string assetName = "Coin";

  // Puts one on an interface image that shows that coin picture.
  static CoinFromBundle* AddTo(engine::ui::Image& image, std::string assetName = "coin");

  void awake() override;
  // After the references are set.
  void start() override;
  // A planet without that picture leaves the picture as it is.
  void Initialize(int32_t idPlanet);
};
