/*
 * Changes the case of UTF-8 text one code point at a time, using fixed offsets and small range
 * tables instead of the locale. Transform decodes, maps and encodes again, so the result can
 * differ in byte length from the input. Length and FirstCharBytes walk the text with the same
 * decoder.
 */
#include "kit/localization/TextCase.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Blocks where upper and lower case alternate: the upper letter sits at the even or odd code point.
bool PairedUpper(char32_t c, bool& isUpper) {
  struct Block {
    char32_t lo, hi;
    bool upperEven;
  };
  // The gaps are deliberate: code points such as 0x0130, 0x0131 and 0x0178 do not pair with a
  // neighbour.
  static constexpr Block blocks[] = {
      {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
      {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
      {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x04FF, true},
  };
  for (const Block& b : blocks) {
    if (In(c, b.lo, b.hi)) {
      // 0x0139 is odd in a block with upperEven false, so false == false makes it upper case; its
      // lower form is 0x013A.
      isUpper = ((c % 2) == 0) == b.upperEven;
      return true;
    }
  }
  return false;
}

char32_t Upper(char32_t c) {
  if (In(c, U'a', U'z')) return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, not a letter; Lower skips the multiplication sign 0xD7 likewise.
  if (In(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  bool isUpper = false;
  if (PairedUpper(c, isUpper)) return isUpper ? c : c - 1;
  // Must come before the Greek range, where minus 32 would give the unassigned 0x3A2.
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (In(c, 0x3B1, 0x3C9)) return c - 32;
  if (In(c, 0x430, 0x44F)) return c - 32;
  // These Cyrillic letters lie 80 apart: 0x451 becomes 0x401.
  if (In(c, 0x450, 0x45F)) return c - 80;
  return c;
}

char32_t Lower(char32_t c) {
  if (In(c, U'A', U'Z')) return c + 32;
  if (c < 0x80) return c;
  if (In(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  bool isUpper = false;
  if (PairedUpper(c, isUpper)) return isUpper ? c + 1 : c;
  if (In(c, 0x391, 0x3A9) && c != 0x3A2) return c + 32;
  if (In(c, 0x410, 0x42F)) return c + 32;
  if (In(c, 0x400, 0x40F)) return c + 80;
  return c;
}

template <class Map>
std::string Transform(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // The loop relies on decode_next moving i forward even when it fails.
    const auto cp = engine::utf8::decode_next(text, i);
    if (!cp) {
      out.append(text.substr(start, i - start));  // a bad byte stays as it is
      continue;
    }
    engine::utf8::append(out, map(*cp));
  }
  return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) { return Transform(text, Upper); }

std::string TextCase::ToLower(std::string_view text) { return Transform(text, Lower); }

std::size_t TextCase::Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    engine::utf8::decode_next(text, i);
    ++count;
  }
  return count;
}

std::size_t TextCase::FirstCharBytes(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  engine::utf8::decode_next(text, i);
  return i;
}
