#pragma once

#include <map>
#include <string>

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

 private:
  std::string path_;
  bool initialised_ = false;
  bool failed_ = false;
  std::map<int, _TTF_Font*> fonts_;
};

}  // namespace engine
