#pragma once

#include "engine/ui/Text.h"

// The loading scene's screen: a planet bobbing in front of slowly turning light on a drifting star field, the
// percentage line with its shadow, and a row of dots that light up one after another.
class LoadingScreen {
 public:
  static constexpr int DotCount = 5;
  // The load itself takes a quarter of a second on a desktop: the dots run fast enough to be seen moving.
  static constexpr float DotSpeed = 4;
  static constexpr float DotRestAlpha = 0.3f;

  // Builds it in the current scene; answers the text the counter goes to.
  static engine::Text* Build();
};
