/*
 * Changes case and counts characters in UTF-8 text without using the system locale. Text is
 * decoded to code points, mapped one to one by Upper or Lower and encoded again; bytes that are
 * not valid sequences pass through untouched. Only Latin, Greek and Cyrillic ranges are mapped,
 * and other characters stay as they are.
 */
#include "ui/localization/TextCase.h"

#include <cstdint>

namespace {

// Decodes one code point at text[i]; an invalid sequence yields the single byte as is, with ok false.
char32_t Decode(std::string_view text, std::size_t& i, bool& ok) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  ok = true;
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ok = false;
    ++i;
    return b0;
  }
  // i + extra is the index of the sequence's last byte, so it must be below the size.
  if (i + extra >= text.size()) {  // cut short
    ok = false;
    ++i;
    return b0;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ok = false;
      ++i;
      return b0;
    }
    // Each following byte adds six bits: D0 96 gives 0x10, then 0x10 * 64 + 0x16 = 0x416.
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Blocks where upper and lower case alternate: the upper letter sits at the even or odd code point.
bool PairedUpper(char32_t c, bool& isUpper) {
  struct Block {
    char32_t lo, hi;
    bool upperEven;
  };
  // The gaps between blocks matter: at 0x0138 or 0x0149, for instance, the alternation breaks and
  // flips its parity.
  static constexpr Block blocks[] = {
      {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
      {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
      {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x04FF, true},
  };
  for (const Block& b : blocks) {
    if (In(c, b.lo, b.hi)) {
      // 0x0101 is odd in an even-upper block, so it is lower case; 0x0139 is odd in an odd-upper
      // block, so it is upper case.
      isUpper = ((c % 2) == 0) == b.upperEven;
      return true;
    }
  }
  return false;
}

char32_t Upper(char32_t c) {
  if (In(c, U'a', U'z')) return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign in the midst of the letters; Lower skips the multiplication sign,
  // 0xD7, likewise.
  if (In(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  bool isUpper = false;
  if (PairedUpper(c, isUpper)) return isUpper ? c : c - 1;
  // Must precede the Greek range, which would turn it into 0x3A2, a code point with no letter.
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (In(c, 0x3B1, 0x3C9)) return c - 32;
  if (In(c, 0x430, 0x44F)) return c - 32;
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
    bool ok = true;
    const char32_t cp = Decode(text, i, ok);
    if (!ok) {
      // Copied raw, because Encode would turn a lone byte such as 0xFF into two.
      out.append(text.substr(start, i - start));
      continue;
    }
    Encode(map(cp), out);
  }
  return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) { return Transform(text, Upper); }

std::string TextCase::ToLower(std::string_view text) { return Transform(text, Lower); }

// Counts code points, so a combining mark counts separately, as does each invalid byte.
std::size_t TextCase::Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  bool ok = true;
  while (i < text.size()) {
    Decode(text, i, ok);
    ++count;
  }
  return count;
}

// Gives the byte length of the first code point, 1 if it is invalid and 0 for empty text, so a
// caller can split there without cutting a character.
std::size_t TextCase::FirstCharBytes(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  bool ok = true;
  Decode(text, i, ok);
  return i;
}
