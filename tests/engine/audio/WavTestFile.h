/*
 * Builds WAV files in memory and writes bytes to disk, so that tests need no stored sound files.
 * Header fields and samples go out byte by byte, lowest first, which gives the same file on any
 * machine.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing_support {

// A 16-bit PCM WAV of the given length, silent, or a sine of `hz` whose peak is `level` of full scale.
inline std::vector<std::uint8_t> make_wav(double seconds, int rate = 22050, int channels = 1, double hz = 0,
                                          double level = 0) {
  // Whole frames first, then bytes: 0.5 s at 22050 Hz mono is 11025 frames and 22050 bytes. The
  // sample loop truncates the same way, so the header matches what follows it.
  auto data_bytes = static_cast<std::uint32_t>(seconds * rate) * channels * 2;
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  put32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(static_cast<std::uint16_t>(channels));
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate * channels * 2));
  put16(static_cast<std::uint16_t>(channels * 2));
  put16(16);
  tag("data");
  put32(data_bytes);
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double v = level * 32767 * std::sin(2 * 3.14159265358979323846 * hz * i / rate);
    // Going through int16_t first keeps the bit pattern of negative samples.
    for (int c = 0; c < channels; ++c) put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
  }
  return out;
}

inline void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testing_support
