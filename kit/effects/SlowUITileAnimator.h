#pragma once

#include "engine/core/Component.h"

// Scrolls the tiled texture of its raw image sideways.
class SlowUITileAnimator : public engine::Component {
  ENGINE_COMPONENT(SlowUITileAnimator, "GuiScripts.SlowUITileAnimator")

 public:
  // Texture widths a second.
  float speed = 0.1f;

  void update() override;

  // The texture repeats every whole unit, so the offset stays in [0, 1) and keeps its precision however long
  // the screen stays open.
  static float Wrap(float offset);
};
