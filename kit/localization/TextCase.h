#pragma once

#include <string>
#include <string_view>

// Letter case of UTF-8 texts. The table holds Latin, Greek and Cyrillic texts, so plain ASCII case mapping
// would leave most translated words untouched. Letters outside those scripts are kept as they are.
class TextCase {
 public:
  static std::string ToUpper(std::string_view text);
  static std::string ToLower(std::string_view text);
  // The code points of the text; an invalid byte counts as one.
  static std::size_t Length(std::string_view text);
  // Byte length of the first character (0 for an empty text).
  static std::size_t FirstCharBytes(std::string_view text);
};
