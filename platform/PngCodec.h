#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/render/Image.h"

namespace platform {

// PNG for the stand-ins' pictures (players' and friends' avatars). The codec is the backend's, so app/ plugs it
// in; without one nothing is encoded and nothing decodes.
class PngCodec {
 public:
  using Decode = std::function<std::optional<engine::Image>(std::span<const std::uint8_t>)>;
  using Encode = std::function<std::vector<std::uint8_t>(const engine::Image&)>;

  static void Set(Decode decode, Encode encode) {
    decoder = std::move(decode);
    encoder = std::move(encode);
  }
  static std::optional<engine::Image> DecodePng(std::span<const std::uint8_t> bytes) {
    return decoder ? decoder(bytes) : std::nullopt;
  }
  static std::vector<std::uint8_t> EncodePng(const engine::Image& image) {
    return encoder ? encoder(image) : std::vector<std::uint8_t>{};
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Decode decoder;
  static inline Encode encoder;
};

}  // namespace platform
