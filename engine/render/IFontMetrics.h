#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Text measuring so layout can wrap and align without a window.
class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;

  // Advance width of one line of plain text (no tags, no line breaks), in pixels.
  virtual float line_width(std::string_view text, float font_size) const = 0;
  // Distance between baselines of consecutive lines.
  virtual float line_height(float font_size) const = 0;

  // Size of a whole text: lines split at '\n' (and at `wrap_width` when > 0), tags stripped when rich.
  Vector2 measure(std::string_view text, float font_size, bool rich_text = true, float wrap_width = 0) const;
};

}  // namespace engine
