#pragma once

#include "engine/core/Math.h"

namespace engine {

class IFontMetrics;
class IRenderer;

// What the running backend offers the scene: the screen, the renderer and text
// measuring (the audio device is AudioSystem's). The headless backend sets null forms.
class Display {
 public:
  // Screen pixels; headless default 540 x 960 (the phone's 9:16).
  static Vector2 screen_size();
  static void set_screen_size(Vector2 size);

  // Never null: a deterministic measurer when no backend set one.
  static const IFontMetrics& font_metrics();
  static void set_font_metrics(const IFontMetrics* metrics);

  // Null until a backend sets one.
  static IRenderer* renderer();
  static void set_renderer(IRenderer* renderer);

  // Back to the defaults (tests).
  static void reset();
};

}  // namespace engine
