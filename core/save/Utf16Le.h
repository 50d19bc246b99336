#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-16 little-endian text, the form of the cipher's input and of the save files on disk.
namespace utf16le {

// Writes the UTF-16LE form of text at out, which has room for 2 * text.size() bytes (no code point takes more
// UTF-16 bytes than UTF-8 ones, a bad byte becomes one unit); answers the bytes written. Ill-formed UTF-8 becomes
// U+FFFD, one per bad byte.
size_t FromUtf8(std::string_view text, uint8_t* out);

// Unpaired surrogates become U+FFFD; an odd byte count throws std::runtime_error.
std::string ToUtf8(const uint8_t* data, size_t size);

}  // namespace utf16le
