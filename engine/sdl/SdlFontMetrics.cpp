/*
 * Answers layout's questions about text size from a shared SdlFontCache, deciding on each call
 * whether the real font or the estimate is used.
 */
#include "engine/sdl/SdlFontMetrics.h"

#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/render/NullFontMetrics.h"
#include "engine/sdl/SdlFontCache.h"

namespace engine {

SdlFontMetrics::SdlFontMetrics() : SdlFontMetrics(std::make_shared<SdlFontCache>()) {}
SdlFontMetrics::SdlFontMetrics(std::shared_ptr<SdlFontCache> fonts) : fonts_(std::move(fonts)) {}
SdlFontMetrics::~SdlFontMetrics() = default;

float SdlFontMetrics::line_width(std::string_view text, float font_size) const {
  if (text.empty()) return 0;
  int w = fonts_->line_width(font_size, text);
  // Zero is a valid width; only a negative one leads to the estimate.
  if (w < 0) return NullFontMetrics().line_width(text, font_size);
  return static_cast<float>(w);
}

float SdlFontMetrics::line_height(float font_size) const {
  TTF_Font* font = fonts_->font(font_size);
  if (!font) return NullFontMetrics().line_height(font_size);
  // The line skip is the font's recommended distance between baselines, not the height of its
  // glyphs.
  return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine
