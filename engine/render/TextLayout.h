#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/IFontMetrics.h"

namespace engine {

// Text broken into lines and coloured runs, placed in a TextItem's box. Shared by the
// renderers and by UI layout so measured and drawn text agree.
struct TextLayout {
  struct Run {
    std::string text;
    Color color;
    Vector2 position;  // top-left of the run, screen pixels (y up)
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };

  std::vector<Line> lines;
  float line_height = 0;
  Vector2 size;  // widest line x line count * line height

  // Lines only, positioned from a top-left of (0, 0).
  static TextLayout build(const IFontMetrics& metrics, std::string_view text, float font_size, Color color,
                          bool rich_text, float wrap_width);
  // Lines placed in the item's box with its alignment.
  static TextLayout place(const IFontMetrics& metrics, const TextItem& item);
};

}  // namespace engine
