#pragma once

#include "engine/core/Math.h"

namespace engine {

class IFontMetrics;
class IRenderer;
class IAudioDevice;

// What the running backend offers the scene: the screen, the renderer, text
// measuring and the audio device. The headless backend sets null forms.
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

  // Never null: a null device (clip lengths on a manual clock) when no backend set one.
  static IAudioDevice& audio();
  static void set_audio(IAudioDevice* device);

  // Back to the defaults (tests).
  static void reset();
};

}  // namespace engine
