#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// PNG for engine::Image through SDL2_image, so the plain image type needs no codec of its own.
// nullopt / empty / false on failure (logged).
class SdlImageCodec {
 public:
  static std::optional<Image> decode_png(std::span<const std::uint8_t> png);
  static std::vector<std::uint8_t> encode_png(const Image& image);
  static std::optional<Image> load_png(const std::string& path);
  static bool save_png(const Image& image, const std::string& path);
};

}  // namespace engine
