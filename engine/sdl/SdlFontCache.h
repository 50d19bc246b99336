#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

// One open font file at every pixel size asked for. Owns its TTF_Init reference.
class SdlFontCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlFontCache(std::string font_path = kDefaultFont);
  ~SdlFontCache();
  SdlFontCache(const SdlFontCache&) = delete;
  SdlFontCache& operator=(const SdlFontCache&) = delete;

  bool ok() const { return initialised_; }
  // Null when the font cannot be opened (logged once).
  _TTF_Font* font(float font_size);
  static int pixel_size(float font_size);
  // The width of one line of text at a size, measured once: layout asks for the same lines every frame. -1 when it
  // cannot be measured.
  int line_width(float font_size, std::string_view text);

 private:
  std::string path_;
  bool initialised_ = false;
  bool failed_ = false;
  std::map<int, _TTF_Font*> fonts_;
  std::unordered_map<std::string, int> widths_;  // by pixel size, a newline, then the text
};

}  // namespace engine
