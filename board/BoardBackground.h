#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

// One layer of the picture behind the board, drawn to cover the camera's view. The layer that follows the current
// region swaps its picture when a change ends; the background changer animates the layers' parents.
class BoardBackground : public engine::Component {
  ENGINE_COMPONENT(BoardBackground, "BoardBackground")

 public:
  static constexpr int SortingOrder = -32000;

  engine::Handle<engine::SpriteRenderer> background;
  // False for the layer the background changer fills by itself.
  bool followCurrentRegion = true;

  void start() override;
  void late_update() override;
  void Refresh();

 private:
  bool shown = false;
};
