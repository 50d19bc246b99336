#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/IFontMetrics.h"
#include "engine/render/Image.h"

namespace engine {

// Draws frames of screen-space items. A frame is begin_frame, any number of submits (each
// painted over the previous), end_frame; read_pixels answers the last finished frame.
class IRenderer {
 public:
  virtual ~IRenderer() = default;

  // Whether the coming frame should be built and drawn at all: a renderer that keeps only
  // some frames (a run's last, for its screenshot) answers false for the others.
  virtual bool wants_frame() const { return true; }
  virtual void begin_frame(int width, int height, Color clear_color) = 0;
  virtual void submit(const DrawList& list) = 0;
  virtual void end_frame() = 0;

  // Pixels of the last finished frame, top row first; empty before the first frame.
  virtual Image read_pixels() = 0;
  // The size frames are drawn at (the window's drawable size for a window).
  virtual Vector2 screen_size() const = 0;
  virtual const IFontMetrics& font_metrics() const = 0;
};

}  // namespace engine
