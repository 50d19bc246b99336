#pragma once

#include "engine/render/IFontMetrics.h"

namespace engine {

// Headless metrics: every character is half the font size wide and lines are 1.2 sizes
// apart, so layout is deterministic without a font file.
class NullFontMetrics : public IFontMetrics {
 public:
  float line_width(std::string_view text, float font_size) const override;
  float line_height(float font_size) const override { return font_size * 1.2f; }
};

}  // namespace engine
