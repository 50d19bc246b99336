#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The header facts of a PCM WAV file, enough to know a clip's length without decoding it.
struct WavInfo {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  std::uint32_t data_bytes = 0;

  double length_seconds() const;

  static std::optional<WavInfo> parse(std::span<const std::uint8_t> bytes);
  static std::optional<WavInfo> read_file(const std::string& path);
};

}  // namespace engine
