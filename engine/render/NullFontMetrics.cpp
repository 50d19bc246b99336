#include "engine/render/NullFontMetrics.h"

namespace engine {

float NullFontMetrics::line_width(std::string_view text, float font_size) const {
  int chars = 0;
  // Count code points, not bytes: continuation bytes are 10xxxxxx.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  return chars * font_size * 0.5f;
}

}  // namespace engine
