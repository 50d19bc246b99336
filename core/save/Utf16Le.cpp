/*
 * Converts text between UTF-8 and UTF-16LE, handling each unit as two bytes, low byte first,
 * whatever the machine's own byte order. Ill-formed text is replaced rather than refused. A byte
 * order mark is neither added nor removed.
 */
#include "core/save/Utf16Le.h"

#include <stdexcept>

#include "engine/core/Utf8.h"

namespace utf16le {

size_t FromUtf8(std::string_view text, uint8_t* out) {
  uint8_t* at = out;
  auto unit = [&](uint32_t u) {
    at[0] = static_cast<uint8_t>(u & 0xFF);
    at[1] = static_cast<uint8_t>(u >> 8);
    at += 2;
  };
  for (size_t i = 0; i < text.size();) {
    // Saves are JSON, nearly all ASCII.
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      unit(c);
      ++i;
      continue;
    }
    // decode_next moves i past what it read, so this path has no step of its own.
    uint32_t cp = engine::utf8::decode_next(text, i).value_or(0xFFFD);
    if (cp < 0x10000) {
      unit(cp);
    } else {
      // U+1F600 leaves 0xF600 here: its top ten bits give 0xD83D, its low ten give 0xDE00.
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    }
  }
  return static_cast<size_t>(at - out);
}

std::string ToUtf8(const uint8_t* data, size_t size) {
  if (size % 2 != 0) throw std::runtime_error("odd UTF-16 length");
  std::string out;
  out.reserve(size / 2);
  size_t n = size / 2;
  auto unit = [&](size_t i) { return static_cast<uint32_t>(data[2 * i] | (data[2 * i + 1] << 8)); };
  for (size_t i = 0; i < n; ++i) {
    uint32_t u = unit(i);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // The pair 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step passes the
      // low half.
      engine::utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      engine::utf8::append(out, 0xFFFD);
    } else {
      engine::utf8::append(out, u);
    }
  }
  return out;
}

}  // namespace utf16le
