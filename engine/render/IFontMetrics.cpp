/*
 * Measures a whole text by laying it out with these metrics and returning the layout's size.
 */
#include "engine/render/IFontMetrics.h"

#include "engine/render/TextLayout.h"

namespace engine {

Vector2 IFontMetrics::measure(std::string_view text, float font_size, bool rich_text, float wrap_width) const {
  return TextLayout::build(*this, text, font_size, Color::white(), rich_text, wrap_width).size;
}

}  // namespace engine
