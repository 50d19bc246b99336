#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Where a picture has anything to show: a creature drawn on a square of clear pixels fills the screen only where
// it is, so a quad of it is drawn over that part alone and looks the same.
struct ArtBounds {
  // The box round every pixel whose alpha is above 0 (texels from the top-left); zero size for a clear picture.
  static Rect visible(const Image& image);

  struct Part {
    Rect source;  // texels of the picture to draw
    Rect local;   // the same part of the quad, in fractions of its size from its bottom-left
  };
  // The part of a quad drawing `source` (zero size: the whole picture) that can change a pixel: the visible box,
  // with one clear texel round it for the filter, within the source. Nothing when that is the whole source; a part
  // of zero size when nothing shows.
  static std::optional<Part> trim(const Rect& source, const Rect& visible, int width, int height, bool flip_x,
                                  bool flip_y);
};

}  // namespace engine
