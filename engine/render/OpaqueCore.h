#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// The largest rectangle, inset evenly from a picture's edges, whose pixels are all at full alpha: a panel with
// rounded corners is opaque inside them. Texels from the top-left; zero size when there is none.
struct OpaqueCore {
  static Rect find(const Image& image);
  // Whether a quad drawing `source` (texels; zero size: the whole picture) hides what is under it, reading one
  // texel round it as a filtered sample does, clamped at the picture's edges.
  static bool covers(const Rect& core, const Rect& source, int width, int height);
};

}  // namespace engine
