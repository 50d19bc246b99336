/*
 * Opens one font file on demand at each whole pixel size and remembers the widths measured with
 * it. line_width() gets its handle through font() before it looks in its own table, so both share
 * one failure state. The cache keeps ownership of the handles: callers must not close them or use
 * them after it is destroyed.
 */
#include "engine/sdl/SdlFontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SdlFontCache::SdlFontCache(std::string font_path) : path_(std::move(font_path)) {
  if (TTF_Init() != 0) {
    Log::errorf("Text: cannot start the font engine: {}", TTF_GetError());
    return;
  }
  initialised_ = true;
}

SdlFontCache::~SdlFontCache() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (initialised_) TTF_Quit();
}

int SdlFontCache::pixel_size(float font_size) {
  return std::clamp(static_cast<int>(std::lround(font_size)), 1, 512);
}

_TTF_Font* SdlFontCache::font(float font_size) {
  if (!initialised_ || failed_) return nullptr;
  int size = pixel_size(font_size);
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
  if (!f) {
    // One failed open ends all later tries, at other sizes too.
    failed_ = true;
    Log::errorf("Text: cannot open font {}: {}", path_, TTF_GetError());
    return nullptr;
  }
  fonts_[size] = f;
  return f;
}

int SdlFontCache::line_width(float font_size, std::string_view text) {
  TTF_Font* f = font(font_size);
  if (!f) return -1;
  std::string key = std::to_string(pixel_size(font_size));
  key += '\n';
  const std::size_t start = key.size();
  key.append(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  // A string_view need not end in a null, but its copy inside key does, so measuring starts there,
  // past the size and newline.
  if (TTF_SizeUTF8(f, key.c_str() + start, &w, &h) != 0) return -1;
  // Texts that change every second (counters, timers) would grow it without end.
  constexpr std::size_t kKeptWidths = 20000;
  if (widths_.size() >= kKeptWidths) widths_.clear();
  widths_.emplace(std::move(key), w);
  return w;
}

}  // namespace engine
