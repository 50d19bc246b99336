#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

// The picture of the region on screen behind the board, drawn to cover the camera's view. The animated change
// between regions comes with the region switch; this one swaps the picture when a change ends.
class BoardBackground : public engine::Component {
  ENGINE_COMPONENT(BoardBackground, "BoardBackground")

 public:
  static constexpr int SortingOrder = -32000;

  engine::Handle<engine::SpriteRenderer> background;

  void start() override;
  void late_update() override;
  void on_destroy() override;
  void Refresh();

 private:
  bool shown = false;
};
