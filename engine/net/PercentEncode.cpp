/*
 * Escapes text byte by byte for use in a URL, so a UTF-8 character becomes several escapes.
 */
#include "engine/net/PercentEncode.h"

namespace engine {

std::string percent_encode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: byte 0xE9 gives 14 and 9, hence "%E9". The unsigned loop variable keeps
      // both indexes within 0 to 15.
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace engine
