/*
 * Answers a PNG's pixel size from its first 24 bytes, but only when the file also ends with the
 * closing chunk, so one cut short gives nullopt. No pixels are decoded.
 */
#include "engine/resources/WholePng.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

std::optional<Vector2> whole_png_size(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(std::begin(signature), std::end(signature), header)) return std::nullopt;
  static constexpr unsigned char closing[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
  unsigned char end[12] = {};
  if (!in.seekg(-static_cast<std::streamoff>(sizeof end), std::ios::end) ||
      !in.read(reinterpret_cast<char*>(end), sizeof end) || !std::equal(std::begin(closing), std::end(closing), end))
    return std::nullopt;
  // Big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. Width starts at byte 16, height at byte 20,
  // both inside the 24 read.
  auto word = [&](int at) {
    return static_cast<float>((std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
                              (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]));
  };
  const Vector2 size{word(16), word(20)};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

}  // namespace engine
