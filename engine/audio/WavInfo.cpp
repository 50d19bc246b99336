/*
 * Works out how long a WAV clip lasts from its RIFF chunks. read_file() loads the whole file and
 * hands it to parse(), which walks the chunks up to "data" and needs "fmt " to come before it.
 * length_seconds() then divides the data bytes by the byte rate.
 */
#include "engine/audio/WavInfo.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {
std::uint32_t u32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

double WavInfo::length_seconds() const {
  double bytes_per_second = double(sample_rate) * channels * (bits_per_sample / 8);
  // Two channels of 16 bits at 44100 Hz take 176400 bytes a second, so 352800 bytes last 2 s. A
  // zero field gives length 0 instead of a division by zero.
  return bytes_per_second > 0 ? data_bytes / bytes_per_second : 0.0;
}

std::optional<WavInfo> WavInfo::parse(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavInfo info;
  bool have_format = false;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint8_t* chunk = b.data() + pos;
    std::uint32_t size = u32(chunk + 4);
    std::size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      info.channels = u16(b.data() + body + 2);
      info.sample_rate = static_cast<int>(u32(b.data() + body + 4));
      info.bits_per_sample = u16(b.data() + body + 14);
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return std::nullopt;
      // A truncated file still plays what it holds.
      std::size_t available = b.size() - body;
      info.data_bytes = static_cast<std::uint32_t>(size < available ? size : available);
      return info;
    }
    // A 5-byte chunk at 12 has its body at 20, and the next chunk starts at 26.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<WavInfo> WavInfo::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse(bytes);
}

}  // namespace engine
