#pragma once

#include <memory>

#include "engine/render/IFontMetrics.h"

namespace engine {

class SdlFontCache;

// Measures with the real font, so layout matches what SdlRenderer draws.
// Without a usable font it falls back to the headless estimate.
class SdlFontMetrics : public IFontMetrics {
 public:
  SdlFontMetrics();
  explicit SdlFontMetrics(std::shared_ptr<SdlFontCache> fonts);
  ~SdlFontMetrics() override;

  float line_width(std::string_view text, float font_size) const override;
  float line_height(float font_size) const override;

  const std::shared_ptr<SdlFontCache>& fonts() const { return fonts_; }

 private:
  std::shared_ptr<SdlFontCache> fonts_;
};

}  // namespace engine
